#include "objects/collapse_floor_manager.hpp"

#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/util.hpp"

namespace {
constexpr float DIR_UP = 2.0f;
// Shaking: images 1 to 6, one every SHAKE_STEP frames after the first.
constexpr int32_t SHAKE_STEP = 2;
constexpr int32_t SHAKE_IMAGES = 6;
constexpr int32_t SHAKE_END = SHAKE_STEP * SHAKE_IMAGES;
// Crumbling: images 7 to 13, one every CRUMBLE_STEP frames, gone one step after the last.
constexpr int32_t FIRST_CRUMBLE_IMAGE = 7;
constexpr int32_t CRUMBLE_STEP = 3;
constexpr int32_t CRUMBLE_IMAGES = 7;
constexpr int32_t CRUMBLE_END = CRUMBLE_STEP * CRUMBLE_IMAGES;

void Show(CollapseFloorManager& f, int image) {
  if (f.sprite != nullptr) f.sprite->sprite = f.sprites[image];
}

void Crumble(CollapseFloorManager& f, int32_t listIndex) {
  const int32_t c = f.collapseCount;
  if (c == 0) {
    f.state = ManagerBase::STATE::COLLAPSE_FLOOR_BREAK;
    // Carries nothing from this frame on.
    Util::UpdateMapPassMBclear_Fix(&f);
    Show(f, FIRST_CRUMBLE_IMAGE);
  } else if (c < CRUMBLE_END && c % CRUMBLE_STEP == 0) {
    Show(f, FIRST_CRUMBLE_IMAGE + c / CRUMBLE_STEP);
  } else if (c == CRUMBLE_END) {
    if (f.sprite != nullptr) f.sprite->sprite = eng::NO_IMAGE;
    // Its cells went when it began to crumble; it leaves no debris.
    Common::DestroyProcess(&f, listIndex, false);
  }
  f.collapseCount++;
}
}  // namespace

void CollapseFloorCalc(CollapseFloorManager& f, int32_t listIndex) {
  // Armed by an object or the player on it; a block resting on it never arms it.
  if (!f.onFlag) {
    if (Util::CheckHitMBdir_ObjectPlayer(&f, DIR_UP, -1)) f.onFlag = true;
    return;
  }
  if (f.count == 0) {
    SoundManager::Play(SoundManager::sounds.collapseSE);
    Show(f, 0);
  } else if (f.count <= SHAKE_END && f.count % SHAKE_STEP == 0) {
    Show(f, f.count / SHAKE_STEP);
  }
  if (f.count >= f.waitTime + SHAKE_END) Crumble(f, listIndex);
  f.count++;
}
