#pragma once
// Record of blocks; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class BlockManager final : public eng::ComponentOf<BlockManager, ManagerBase> {
};
