/*
 * Follows the made box while a frame counter drives the fade, first with a paler tint and then
 * with the full one. At the last count it hands over to the box, giving it gravity and the stage
 * colour and spawning the ripple, and ends itself.
 */
#include "scene/effects/make_box_show_effect_manager.hpp"

#include "engine/world.hpp"
#include "scene/effects/effect_support.hpp"
#include "scene/effects/make_box_ripple_effect_manager.hpp"

namespace {
constexpr uint8_t HALF_FADE = 127;  // alpha taken off for the first images
constexpr int32_t FULL_TINT_COUNT = 7;
constexpr int32_t REVEAL_COUNT = 10;
}  // namespace

void MakeBoxShowEffectManager::Update() {
  if (GameManager::pause) return;
  GameManager* scene = effects::SceneOf(gm);
  // Without a scene the counter does not advance, so the fade waits here.
  if (scene == nullptr) return;
  BoxManager* box = makeBox.get();
  if (box != nullptr) effects::Place(gameObject(), box->posX(), box->posY());
  // stageSecond is tested first and wins if both flags are set.
  const eng::Color partColor = scene->stageSecond ? colorSecond : scene->stageEnd ? colorEnd : colorFirst;

  if (count == 0) {
    eng::Color faded = partColor;
    // The clamp stops the unsigned alpha from wrapping: 255 becomes 128, and 100 becomes 0.
    faded.a = static_cast<uint8_t>(faded.a > HALF_FADE ? faded.a - HALF_FADE : 0);
    if (sprite != nullptr) sprite->color = faded;
    effects::Show(sprite, sprites, 0);
  } else if (count == FULL_TINT_COUNT) {
    // Images 1 to 6 keep the faded tint set at count 0.
    if (sprite != nullptr) sprite->color = partColor;
    effects::Show(sprite, sprites, count);
  } else if (count < REVEAL_COUNT) {
    effects::Show(sprite, sprites, count);
  } else if (count == REVEAL_COUNT) {
    // If the box has gone during the fade, there is no ripple, but the effect still ends.
    if (box != nullptr) {
      box->gravity = scene->gravity;
      if (scene->makeBoxRippleEffectTemplate != nullptr) {
        eng::GameObject& ripple = gameObject().world()->Instantiate(*scene->makeBoxRippleEffectTemplate);
        effects::Place(ripple, gameObject().transform.x, gameObject().transform.y);
        if (auto* r = ripple.GetComponent<MakeBoxRippleEffectManager>()) {
          if (scene->stageEnd) r->sprites = r->spritesEnd;
          if (r->sprite != nullptr) r->sprite->color = partColor;
        }
      }
      if (box->sprite != nullptr) box->sprite->color = scene->stageColor;
    }
    effects::End(gameObject(), sprite);
  }
  count++;
}
