#pragma once
// Record of one-way floating floors; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class FloatFloorManager final : public eng::ComponentOf<FloatFloorManager, ManagerBase> {
};
