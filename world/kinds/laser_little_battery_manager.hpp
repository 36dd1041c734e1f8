#pragma once
// Record of small laser batteries; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class LaserLittleBatteryManager final : public eng::ComponentOf<LaserLittleBatteryManager, ManagerBase> {
};
