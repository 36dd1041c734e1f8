#pragma once
// Record of small laser beams; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class LaserLittleBulletManager final : public eng::ComponentOf<LaserLittleBulletManager, ManagerBase> {
};
