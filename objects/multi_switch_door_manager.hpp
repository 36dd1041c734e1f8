#pragma once
// Colour doors: open while the switches of their colours are lit.
#include "world/kinds/multi_switch_door_manager.hpp"

// The door's step; the stage walks the door list first to last, after every switch.
void MultiSwitchDoorCalc(MultiSwitchDoorManager& door);
