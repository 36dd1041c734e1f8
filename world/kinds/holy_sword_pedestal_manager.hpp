#pragma once
// Record of sword pedestals; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class HolySwordPedestalManager final : public eng::ComponentOf<HolySwordPedestalManager, ManagerBase> {
};
