#pragma once
// The ripple around a made box once it has faded in.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"

class GameManager;

class MakeBoxRippleEffectManager final : public eng::ComponentOf<MakeBoxRippleEffectManager> {
 public:
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  eng::SpriteSet spritesEnd;  // the final stage's
  int32_t count = 0;

  void Awake() override;
  void Update() override;
};
