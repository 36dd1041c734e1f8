/*
 * Runs one effect in three phases driven by count: flight for counts 0 to 29, arrival at 30, then
 * growth and fading until the object ends itself. The button's position is read again each frame,
 * so the flight still lands on a button that moves; without one, the icon stays at its start.
 */
#include "scene/effects/add_jack_hammer_effect_manager.hpp"

#include <algorithm>
#include <cmath>

#include "scene/effects/effect_support.hpp"
#include "scene/ui_helpers.hpp"

namespace {
constexpr float TURN_PER_FRAME = 60.0f;  // degrees, clockwise
constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180.0f;
constexpr float SHOWN_ALPHA = 0.5f;
constexpr float GROW_PER_FRAME = 0.02f;
constexpr float FADE_PER_FRAME = 0.02f;

// Clamping comes before the cast because the last fade step can go below zero; 0.5 becomes 128.
uint8_t Alpha8(float alpha) { return static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void AddJackHammerEffectManager::Update() {
  if (GameManager::pause) return;
  GameManager* scene = effects::SceneOf(gm);
  eng::GameObject* button = scene != nullptr ? scene->buttonJackHammer : nullptr;
  eng::Transform& t = gameObject().transform;
  const float buttonX = button != nullptr ? button->worldX() : startPos.x;
  const float buttonY = button != nullptr ? button->worldY() : startPos.y;

  if (count < DISPLAY_JACKHAMMER_BUTTON_COUNT) {
    // Count 0 already covers 1/30 of the way and count 29 all of it; the minimum stops rounding
    // from overshooting.
    const float share = std::min(1.0f, distance * static_cast<float>(count + 1));
    effects::Place(gameObject(), startPos.x + (buttonX - startPos.x) * share, startPos.y + (buttonY - startPos.y) * share);
    // The turn reads the rotation's quaternion z, sin(half the angle): nearly 60 degrees a frame.
    t.rotation += std::sin(t.rotation * DEGREES_TO_RADIANS * 0.5f) - TURN_PER_FRAME;
  } else if (count == DISPLAY_JACKHAMMER_BUTTON_COUNT) {
    effects::Place(gameObject(), buttonX, buttonY);
    scene::SetShown(button, true);
    t.rotation = 0.0f;
    alpha_ = SHOWN_ALPHA;
    if (sprite != nullptr) {
      sprite->sprite = spriteJackHammerIcon;
      sprite->color = {255, 255, 255, Alpha8(alpha_)};
    }
  } else {
    t.scaleX += GROW_PER_FRAME;
    t.scaleY += GROW_PER_FRAME;
    alpha_ -= FADE_PER_FRAME;
    if (sprite != nullptr) sprite->color.a = Alpha8(alpha_);
    // From 0.5 at 0.02 a frame, the fade lasts about 25 frames.
    if (alpha_ <= 0.0f) effects::End(gameObject(), sprite);
  }
  count++;
}
