#pragma once
// Colour doors: open while the switches of their colours are lit.
#include <cstdint>

#include "world/kinds/multi_switch_door_manager.hpp"

void MultiSwitchDoorCalc(MultiSwitchDoorManager& door);
