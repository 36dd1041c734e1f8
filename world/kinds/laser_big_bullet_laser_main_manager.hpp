#pragma once
// Record of the drawn main piece of a big beam (never registered); the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class LaserBigBulletLaserMainManager final : public eng::ComponentOf<LaserBigBulletLaserMainManager, ManagerBase> {
};
