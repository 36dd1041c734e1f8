#pragma once
// The ripple around a made box once it has faded in.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "scene/effects/effect_base.hpp"

class GameManager;

class MakeBoxRippleEffectManager final : public EffectBase<MakeBoxRippleEffectManager> {
 public:
  eng::SpriteSet spritesEnd;  // the final stage's
  int32_t count = 0;

  void Update() override;
};
