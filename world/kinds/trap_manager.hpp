#pragma once
// Record of needle traps; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class TrapManager final : public eng::ComponentOf<TrapManager, ManagerBase> {
};
