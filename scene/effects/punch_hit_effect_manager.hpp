#pragma once
// Sparks where a punch lands, turned at random, played once.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"

class GameManager;

class PunchHitEffectManager final : public eng::ComponentOf<PunchHitEffectManager> {
 public:
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  int32_t animSpeed = 1;
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
};
