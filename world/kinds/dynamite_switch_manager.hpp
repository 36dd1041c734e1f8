#pragma once
// Record of dynamite switches; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class DynamiteSwitchManager final : public eng::ComponentOf<DynamiteSwitchManager, ManagerBase> {
};
