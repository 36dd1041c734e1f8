#pragma once
// The dust of a jump, left where the player took off.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "scene/effects/effect_base.hpp"

class GameManager;

class JumpSmokeEffectManager final : public EffectBase<JumpSmokeEffectManager> {
 public:
  int32_t animSpeed = 3;
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Update() override;
};
