#pragma once
// Record of attention arrows; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class AttentionVmoveManager final : public eng::ComponentOf<AttentionVmoveManager, ManagerBase> {
};
