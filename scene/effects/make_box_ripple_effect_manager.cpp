/*
 * Steps through the images by a frame counter that stands still during a pause, then ends the
 * effect.
 */
#include "scene/effects/make_box_ripple_effect_manager.hpp"

#include "scene/effects/effect_support.hpp"

namespace {
constexpr int32_t FRAMES_PER_IMAGE = 2;
constexpr int32_t LAST_COUNT = 10;
}  // namespace

void MakeBoxRippleEffectManager::Update() {
  if (GameManager::pause) return;
  if (count == LAST_COUNT) {
    effects::End(gameObject(), sprite);
  } else if (count % FRAMES_PER_IMAGE == 0 && count < LAST_COUNT) {
    // Counts 0, 2, 4, 6 and 8 show images 1 to 5.
    effects::Show(sprite, sprites, count / FRAMES_PER_IMAGE + 1);
  }
  count++;
}
