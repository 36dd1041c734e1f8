#pragma once
// A ray of light from the raised sword; the player makes four, turned a quarter apart.
#include <cstdint>

#include "scene/effects/effect_base.hpp"

class GetHolySwordEffectManager final : public EffectBase<GetHolySwordEffectManager> {
 public:
  int32_t animSpeed = 2;  // frames an image
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Update() override;
};
