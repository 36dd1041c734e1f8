#pragma once
// Record of left-pointing direction floors; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class DirLeftFloorManager final : public eng::ComponentOf<DirLeftFloorManager, ManagerBase> {
};
