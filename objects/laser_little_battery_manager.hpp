#pragma once
// Small laser batteries: fire a thin beam; a light punch knocks them off their mounting.
#include <cstdint>

#include "world/kinds/laser_little_battery_manager.hpp"

void laserLittleBatteryCalc(LaserLittleBatteryManager& battery, int32_t listIndex);

// A first or second punch knocks the battery away, the way the player faces.
void KnockLaserLittleBattery(ManagerBase* battery, bool turn);
