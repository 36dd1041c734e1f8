#pragma once
// Record of the player; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class PlayerManager final : public eng::ComponentOf<PlayerManager, ManagerBase> {
};
