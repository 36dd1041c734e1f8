#pragma once
// Colour switches: pressed by a load, they light and open the doors of their colour.
#include <cstdint>

#include "world/kinds/multi_switch_manager.hpp"

void MultiSwitchCalc(MultiSwitchManager& multiSwitch);
