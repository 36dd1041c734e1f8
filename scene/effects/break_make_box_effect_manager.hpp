#pragma once
// A made box breaking: its own burst in the stage part's colour, no debris.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "scene/effects/effect_base.hpp"

class GameManager;

// Its `sprites` is the set being shown, one of the three below.
class BreakMakeBoxEffectManager final : public EffectBase<BreakMakeBoxEffectManager> {
 public:
  eng::SpriteSet spritesBlue;
  eng::SpriteSet spritesGreen;
  eng::SpriteSet spritesYellow;
  int32_t animSpeed = 2;
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Update() override;
};
