#pragma once
// The steam of the relaxing player's cup; gone as soon as the player does anything.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "scene/effects/effect_base.hpp"

class GameManager;

class CoffeeSteamManager final : public EffectBase<CoffeeSteamManager> {
 public:
  GameManager* gm = nullptr;
  bool destroyFlag = false;
  int32_t animSpeed = 28;
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Update() override;
};
