#pragma once
// Record of collapsing floors; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class CollapseFloorManager final : public eng::ComponentOf<CollapseFloorManager, ManagerBase> {
};
