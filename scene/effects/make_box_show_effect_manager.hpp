#pragma once
// The fade-in of a made box; at its end the box shows, takes normal gravity and ripples.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/color.hpp"
#include "scene/effects/effect_base.hpp"
#include "world/kinds/box_manager.hpp"

class GameManager;

class MakeBoxShowEffectManager final : public EffectBase<MakeBoxShowEffectManager> {
 public:
  GameManager* gm = nullptr;
  eng::Handle<BoxManager> makeBox;
  eng::Color colorFirst{255, 255, 255, 255};   // first-half and bonus stages
  eng::Color colorSecond{255, 255, 0, 255};    // second-half stages
  eng::Color colorEnd{191, 255, 100, 255};     // the final stage
  int32_t count = 0;

  void Update() override;
};
