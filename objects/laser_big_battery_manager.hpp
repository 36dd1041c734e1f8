#pragma once
// Big laser batteries: charge, fire a beam that pushes and kills, and may ride as lifts.
#include <cstdint>

#include "world/kinds/laser_big_battery_manager.hpp"

void LaserBigBatteryCalc(LaserBigBatteryManager& battery, int32_t listIndex);

// A battery breaking takes its charge effect with it.
void DestroyLaserBigChargeEffect(ManagerBase* battery);
