/*
 * Breaks a vase once its fall-break flag is set: plays the sound, throws one piece of debris for
 * each image in the vase's debris set, then removes the vase. The flag is only read here, and an
 * empty set still gives the sound and the removal.
 */
#include "objects/box_manager.hpp"

#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/debris_manager.hpp"
#include "world/game_manager.hpp"

namespace {

constexpr float DEBRIS_GRAVITY = 0.5f;
constexpr float DEBRIS_POWER_MIN = 5.0f;   // upward start speed, units per frame
constexpr float DEBRIS_POWER_MAX = 10.0f;
constexpr float DEBRIS_SPREAD = 0.5f;      // sideways speed per piece from the middle
constexpr float DEBRIS_SPREAD_JITTER = 1.5f;
constexpr float DEBRIS_SPIN_MIN = 10.0f;   // degrees per frame
constexpr float DEBRIS_SPIN_MAX = 30.0f;

}  // namespace

void VaseCalc(BoxManager& box, int32_t listIndex) {
  if (box.fallBreakVaseFlag) FallBreakVase(box, listIndex);
}

void FallBreakVase(BoxManager& box, int32_t listIndex) {
  SoundManager::Play(SoundManager::sounds.fallBreakVaseSE);

  eng::Random& random = eng::services().random;
  eng::World& world = *box.gameObject().world();
  const eng::SpriteSet& images = box.spritesDebrisSet;
  const int32_t n = images.size();
  // Odd counts lean one way or the other, each half the time.
  const int32_t half = random.Range(0, 2) == 1 ? n - n / 2 : n / 2;
  for (int32_t i = 0; i < n; ++i) {
    eng::GameObject& piece = world.Instantiate(*box.gm->debrisTemplate);
    DebrisManager* debris = piece.GetComponent<DebrisManager>();
    debris->SetPosition(box.posX(), box.posY(), box.posZ());
    debris->gravity = DEBRIS_GRAVITY;
    debris->type = box.type;
    debris->addPower = random.Range(DEBRIS_POWER_MIN, DEBRIS_POWER_MAX);
    // Pieces fan out around the middle: with 5 images and half 2, k runs from -2 to 2, and with
    // half 3 from -3 to 1. For k = -2 the sideways speed lies between -2.5 and 0.5, so neighbours
    // overlap.
    const float k = static_cast<float>(i - half);
    debris->debrisMoveX = random.Range(k * DEBRIS_SPREAD - DEBRIS_SPREAD_JITTER, k * DEBRIS_SPREAD + DEBRIS_SPREAD_JITTER);
    // The direction is drawn first and the speed second, so no piece spins slower than 10 degrees
    // per frame.
    debris->rotation = random.Range(0, 2) == 1 ? random.Range(-DEBRIS_SPIN_MAX, -DEBRIS_SPIN_MIN)
                                               : random.Range(DEBRIS_SPIN_MIN, DEBRIS_SPIN_MAX);
    if (debris->sprite != nullptr) debris->sprite->sprite = images[i];
  }
  // Comes last, because the pieces take their position, type and images from the vase.
  Common::DestroyProcess(&box, listIndex, true);
}
