#pragma once
// The jackhammer's dust around the player; gone on the first frame the player stops hammering.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"

class GameManager;

class JackHammerDigEffectManager final : public eng::ComponentOf<JackHammerDigEffectManager> {
 public:
  GameManager* gm = nullptr;
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  int32_t spriteNum = 0;
  bool jackHammerOff = false;
  int32_t digVer = 1;
  int32_t count = 0;

  void Awake() override;
  void Update() override;
};
