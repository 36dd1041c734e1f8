// Breaking an object into debris, and debris made in advance for stages with dynamite.
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/debris_manager.hpp"
#include "world/game_manager.hpp"

namespace {
constexpr float DEBRIS_GRAVITY = 0.5f;
constexpr float SMALL_DEBRIS_SCALE = 0.25f;
constexpr float PARK_X = -100.0f;
constexpr float PARK_Y = 100.0f;

struct PieceRanges {
  float powerMin, powerMax, spinMin, spinMax;
};
constexpr PieceRanges LARGE_PIECE{5.0f, 15.0f, 10.0f, 30.0f};
constexpr PieceRanges SMALL_PIECE{10.0f, 15.0f, 30.0f, 50.0f};

bool Coin() { return eng::services().random.Range(0, 2) != 0; }
}  // namespace

// Pieces parked by PreloadDebris are used if there are any; otherwise they are made on the spot.
// Both paths place the pieces from this object's position and spread, so the debris has to fly
// before DestroyProcess removes the object.
void ManagerBase::BreakObj(bool playSE) {
  if (playSE && breakSE != eng::NO_CLIP) SoundManager::Play(breakSE);
  if (!preloadDebrisList.empty()) FlyDebrisUsePreload();
  else FlyDebris(false);
  Common::DestroyProcess(this, -1, true);
}

// Sideways speed per step of k. Up to 10 pieces it is 1.5; above that it shrinks so the outermost
// pieces get no faster: 10 pieces reach 1.5 * 5 = 7.5, and 20 pieces reach 0.75 * 10 = 7.5.
float ManagerBase::SetDebrisMoveXstrength(int32_t debrisNum) {
  if (debrisNum <= 10) return 1.5f;
  return 10.0f / static_cast<float>(debrisNum) * 1.5f;
}

// One large piece for each image in spritesDebrisSet, then a random number of small ones. An empty
// set yields no large pieces.
void ManagerBase::FlyDebris(bool preload) {
  const int32_t n = spritesDebrisSet.size();
  FlyDebrisPieces(n, false, preload);
  FlyDebrisPieces(eng::services().random.Range(0, n + 1), true, preload);
}

void ManagerBase::FlyDebrisPieces(int32_t pieceNum, bool small, bool preload) {
  // Leaving on a zero count also keeps the divisions by pieceNum below from dividing by zero.
  if (pieceNum <= 0 || gm == nullptr || gm->debrisTemplate == nullptr) return;
  eng::Random& random = eng::services().random;
  const PieceRanges& ranges = small ? SMALL_PIECE : LARGE_PIECE;
  const int32_t n = spritesDebrisSet.size();
  const float width = HITSPACE_LEFT + HITSPACE_RIGHT;
  const float x = posX();
  const float y = posY();
  // The pieces sit at k = -half .. pieceNum - half without 0; odd counts lean either way.
  const int32_t half = Coin() ? pieceNum - pieceNum / 2 : pieceNum / 2;
  int32_t nextImage = 0;
  // The range holds pieceNum + 1 values, and skipping 0 leaves pieceNum. With 3 pieces and half =
  // 1, k runs -1, 1, 2; with half = 2 it runs -2, -1, 1.
  for (int32_t k = -half; k <= pieceNum - half; ++k) {
    if (k == 0) continue;
    eng::GameObject& obj = gameObject().world()->Instantiate(*gm->debrisTemplate);
    DebrisManager* piece = obj.GetComponent<DebrisManager>();
    if (piece == nullptr) continue;
    // The offsets are kept in the piece as well as applied, because a parked piece is later placed
    // from them. For a width of 32 and 4 pieces, k = -2 gives -16 and k = 1 gives 8.
    piece->startPosAdjustX = width / static_cast<float>(pieceNum) * static_cast<float>(k);
    piece->startPosAdjustY = random.Range(-HITSPACE_DOWN, HITSPACE_UP);
    piece->SetPosition(x + piece->startPosAdjustX, y + piece->startPosAdjustY, 0.0f);
    piece->gravity = DEBRIS_GRAVITY;
    piece->addPower = random.Range(ranges.powerMin, ranges.powerMax);
    // The sign follows k, so pieces fly outwards. With 4 pieces, k = -2 gives a spread of -3 and a
    // speed between -4.5 and -1.5.
    const float spread = SetDebrisMoveXstrength(pieceNum) * static_cast<float>(k);
    piece->debrisMoveX = random.Range(spread - 1.5f, spread + 1.5f);
    piece->rotation =
        Coin() ? random.Range(-ranges.spinMax, -ranges.spinMin) : random.Range(ranges.spinMin, ranges.spinMax);
    // Large pieces take the images in order. This stays inside the set only because FlyDebris
    // passes the set's size as their count.
    const int32_t image = small ? random.Range(0, n) : nextImage++;
    if (small) {
      obj.transform.scaleX = SMALL_DEBRIS_SCALE;
      obj.transform.scaleY = SMALL_DEBRIS_SCALE;
    }
    if (piece->sprite != nullptr) piece->sprite->sprite = spritesDebrisSet[image];
    // A parked piece is switched off and moved aside; the list is how FlyDebrisUsePreload finds it
    // again.
    if (preload) {
      piece->SetPosition(PARK_X, PARK_Y, 0.0f);
      piece->enabled = false;
      preloadDebrisList.emplace_back(piece);
    }
  }
}

void ManagerBase::FlyDebrisUsePreload() {
  const float x = posX();
  const float y = posY();
  // The start offsets were drawn at preload time, but they are added to the object's position now,
  // so an object that has moved since still breaks where it stands.
  for (const eng::Handle<DebrisManager>& handle : preloadDebrisList) {
    DebrisManager* piece = handle.get();
    if (piece == nullptr) continue;
    piece->SetPosition(x + piece->startPosAdjustX, y + piece->startPosAdjustY, 0.0f);
    if (piece->sprite != nullptr) piece->sprite->color = gm->stageColor;
    piece->enabled = true;
  }
}

// True only for the call that did the work. The flag is set even if no piece was made, so later
// calls do not try again until ForgetPreloadedDebris resets it.
bool ManagerBase::PreloadDebris() {
  if (finishPreload) return false;
  FlyDebris(true);
  finishPreload = true;
  return true;
}
