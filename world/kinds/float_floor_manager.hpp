#pragma once
// Record of one-way floating floors; the kind's own behaviour comes with its own unit.
#include "engine/assets.hpp"
#include "world/manager_base.hpp"

class FloatFloorManager final : public eng::ComponentOf<FloatFloorManager, ManagerBase> {
 public:
  // Beyond the own sets:
  eng::SpriteSet spritesDebrisMini;  // for floors half a chip wide
  eng::SpriteSet spritesEdge;  // broken-edge images, picked when a neighbour breaks
};
