#pragma once
// Record of dynamite; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class DynamiteManager final : public eng::ComponentOf<DynamiteManager, ManagerBase> {
};
