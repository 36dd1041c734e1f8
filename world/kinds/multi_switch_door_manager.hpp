#pragma once
// Record of colour doors; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class MultiSwitchDoorManager final : public eng::ComponentOf<MultiSwitchDoorManager, ManagerBase> {
};
