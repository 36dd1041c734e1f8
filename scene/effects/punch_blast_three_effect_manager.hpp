#pragma once
// The third punch's blast: it deals the third punch's hits, every 5 frames while it lasts.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "scene/effects/effect_base.hpp"

class GameManager;

class PunchBlastThreeEffectManager final : public EffectBase<PunchBlastThreeEffectManager> {
 public:
  GameManager* gm = nullptr;
  float playerDir = 1.0f;
  float attackPower = 10.0f;
  int32_t count = 0;

  void Update() override;
};
