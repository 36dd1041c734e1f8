#pragma once
// The jackhammer's dust around the player; gone on the first frame the player stops hammering.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "scene/effects/effect_base.hpp"

class GameManager;

class JackHammerDigEffectManager final : public EffectBase<JackHammerDigEffectManager> {
 public:
  GameManager* gm = nullptr;
  int32_t spriteNum = 0;
  bool jackHammerOff = false;
  int32_t digVer = 1;
  int32_t count = 0;

  void Update() override;
};
