#pragma once
// Record of the legendary sword; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class HolySwordManager final : public eng::ComponentOf<HolySwordManager, ManagerBase> {
};
