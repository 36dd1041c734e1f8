#pragma once
// The jackhammer icon flying from the picked-up item to its button, which it then reveals.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "scene/effects/effect_base.hpp"

class GameManager;

class AddJackHammerEffectManager final : public EffectBase<AddJackHammerEffectManager> {
 public:
  static constexpr int32_t DISPLAY_JACKHAMMER_BUTTON_COUNT = 30;

  GameManager* gm = nullptr;
  eng::ImageId spriteJackHammerIcon = eng::NO_IMAGE;
  float distance = 1.0f / 30.0f;
  struct Position {
    float x = 0.0f;
    float y = 0.0f;
  };
  Position startPos;
  int32_t count = 0;

  void Update() override;

 private:
  float alpha_ = 1.0f;  // kept as a float so the fade ends on its frame
};
