#pragma once
// Big laser beams: push what they reach and kill.
#include <cstdint>

#include "world/kinds/laser_big_bullet_manager.hpp"

void LaserBigBulletCalc(LaserBigBulletManager& bullet, int32_t listIndex);
