#pragma once
// Small laser batteries: fifty frames after the stage starts they switch on a thin beam that
// never goes out while they hold on; a light punch knocks them off their mounting.
#include <cstdint>

#include "engine/world.hpp"
#include "world/kinds/laser_little_battery_manager.hpp"

void laserLittleBatteryCalc(LaserLittleBatteryManager& battery, int32_t listIndex);

// A first or second punch knocks the battery away; `playerTurn` is the player's facing
// (true: left).
void BreakLaserLittleBattery(LaserLittleBatteryManager& battery, bool playerTurn);
void KnockLaserLittleBattery(ManagerBase* battery, bool turn);

// The beam's tip and the machine-break burst.
void DefineLaserLittleTemplates(eng::Templates& templates);
