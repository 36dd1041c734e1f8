#pragma once
// Record of big laser batteries; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class LaserBigBatteryManager final : public eng::ComponentOf<LaserBigBatteryManager, ManagerBase> {
};
