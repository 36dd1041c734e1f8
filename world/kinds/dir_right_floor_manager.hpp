#pragma once
// Record of right-pointing direction floors; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class DirRightFloorManager final : public eng::ComponentOf<DirRightFloorManager, ManagerBase> {
};
