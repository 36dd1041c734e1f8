#pragma once
// Record of the treasure item; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class TreasureItemManager final : public eng::ComponentOf<TreasureItemManager, ManagerBase> {
};
