#include "world/landing_box_effect_manager.hpp"

#include "engine/world.hpp"
#include "world/game_manager.hpp"

namespace {
constexpr int32_t LAST_IMAGE_COUNT = 13;
constexpr int32_t END_COUNT = 15;
}  // namespace

void LandingBoxEffectManager::Update() {
  if (GameManager::pause) return;
  // Image 0 at count 0, then one image every other frame from count 1.
  if (count == 0 || (count % 2 == 1 && count <= LAST_IMAGE_COUNT)) {
    if (sprite != nullptr) sprite->sprite = sprites[(count + 1) / 2];
  } else if (count == END_COUNT) {
    if (sprite != nullptr) sprite->sprite = eng::NO_IMAGE;
    gameObject().world()->Destroy(gameObject());
  }
  count++;
}
