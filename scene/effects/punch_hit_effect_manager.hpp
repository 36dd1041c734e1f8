#pragma once
// Sparks where a punch lands, turned at random, played once.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "scene/effects/effect_base.hpp"

class GameManager;

class PunchHitEffectManager final : public EffectBase<PunchHitEffectManager> {
 public:
  int32_t animSpeed = 1;
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Start() override;
  void Update() override;
};
