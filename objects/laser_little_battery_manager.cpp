#include "objects/laser_little_battery_manager.hpp"

// The battery holds its fire for now.
void laserLittleBatteryCalc(LaserLittleBatteryManager& /*battery*/, int32_t /*listIndex*/) {}

void KnockLaserLittleBattery(ManagerBase* /*battery*/, bool /*turn*/) {}
