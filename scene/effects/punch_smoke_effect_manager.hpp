#pragma once
// The dust kicked up behind the first and second punch; it follows the player.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "scene/effects/effect_base.hpp"

class GameManager;

class PunchSmokeEffectManager final : public EffectBase<PunchSmokeEffectManager> {
 public:
  GameManager* gm = nullptr;
  float playerDir = 1.0f;
  int32_t count = 0;

  void Update() override;
};
