#pragma once
// Small laser beams: thin and deadly at their tip.
#include <cstdint>

#include "world/kinds/laser_little_bullet_manager.hpp"

void laserLittleBulletCalc(LaserLittleBulletManager& bullet, int32_t listIndex);
