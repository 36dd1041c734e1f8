#pragma once
// The first punch's blast in front of the player; it follows the player's lunge.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "scene/effects/effect_base.hpp"

class GameManager;

class PunchBlastOneEffectManager final : public EffectBase<PunchBlastOneEffectManager> {
 public:
  GameManager* gm = nullptr;
  float playerDir = 1.0f;
  int32_t count = 0;

  void Update() override;
};
