#pragma once
// Record of goals; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class GoalManager final : public eng::ComponentOf<GoalManager, ManagerBase> {
};
