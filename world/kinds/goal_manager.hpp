#pragma once
// Record of goals; the kind's own behaviour comes with its own unit.
#include "engine/assets.hpp"
#include "world/manager_base.hpp"

class GoalManager final : public eng::ComponentOf<GoalManager, ManagerBase> {
 public:
  // The goal leading on to the second half or to the final stage.
  eng::SpriteSet spritesNextSecondStage;
  eng::SpriteSet spritesNextEndStage;
};
