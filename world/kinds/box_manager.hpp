#pragma once
// Record of boxes, vases, iron vases and the player's made boxes; the kind's own behaviour comes with its own unit.
#include "engine/assets.hpp"
#include "world/manager_base.hpp"

class BoxManager final : public eng::ComponentOf<BoxManager, ManagerBase> {
 public:
  // Debris of the two vases.
  eng::SpriteSet spritesDebrisVase;
  eng::SpriteSet spritesDebrisIronVase;
};
