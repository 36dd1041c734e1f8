#pragma once
// The dust of a jump, left where the player took off.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"

class GameManager;

class JumpSmokeEffectManager final : public eng::ComponentOf<JumpSmokeEffectManager> {
 public:
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  int32_t animSpeed = 3;
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Awake() override;
  void Update() override;
};
