#pragma once
// Dynamite switches: a plunger whose top sinks one unit a frame under a load, carrying the load
// down with it, and rises again once free; fully pressed the first time, it lights every
// dynamite of the stage.
#include "world/kinds/dynamite_switch_manager.hpp"

// The switch's frame in the stage's ordered step; a transform box's vertical arm that runs into
// the switch calls it too.
void DynamiteSwitchCalc(DynamiteSwitchManager& dynamiteSwitch);
