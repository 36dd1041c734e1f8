#pragma once
// Record of treasure boxes; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class TreasureBoxManager final : public eng::ComponentOf<TreasureBoxManager, ManagerBase> {
};
