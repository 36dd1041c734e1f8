#pragma once
// Record of stage items; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class StageItemManager final : public eng::ComponentOf<StageItemManager, ManagerBase> {
};
