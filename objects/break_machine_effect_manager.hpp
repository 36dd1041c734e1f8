#pragma once
// The short burst wherever a machine-like object breaks: small and big laser batteries, iron
// vases, key boxes, transform boxes.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"

class GameManager;

class BreakMachineEffectManager final : public eng::ComponentOf<BreakMachineEffectManager> {
 public:
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  int32_t animSpeed = 2;
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Awake() override;
  // Played once, then gone.
  void Update() override;
};

// A burst at (x, y); nothing when the stage has no such template.
void MakeBreakMachineEffect(GameManager* gm, float x, float y);
