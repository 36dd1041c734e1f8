#pragma once
// Record of colour switches; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class MultiSwitchManager final : public eng::ComponentOf<MultiSwitchManager, ManagerBase> {
};
