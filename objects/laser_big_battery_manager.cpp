#include "objects/laser_big_battery_manager.hpp"

// The battery holds its fire for now.
void LaserBigBatteryCalc(LaserBigBatteryManager& /*battery*/, int32_t /*listIndex*/) {}

void DestroyLaserBigChargeEffect(ManagerBase* /*battery*/) {}
