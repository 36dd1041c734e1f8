#pragma once
// A made box breaking: its own burst in the stage part's colour, no debris.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"

class GameManager;

class BreakMakeBoxEffectManager final : public eng::ComponentOf<BreakMakeBoxEffectManager> {
 public:
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;  // the set being shown, one of the three below
  eng::SpriteSet spritesBlue;
  eng::SpriteSet spritesGreen;
  eng::SpriteSet spritesYellow;
  int32_t animSpeed = 2;
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Awake() override;
  void Update() override;
};
