#pragma once
// Record of big laser beams; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class LaserBigBulletManager final : public eng::ComponentOf<LaserBigBulletManager, ManagerBase> {
};
