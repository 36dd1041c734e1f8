#pragma once
// Dynamite switches: sink under a load and light every dynamite.
#include <cstdint>

#include "world/kinds/dynamite_switch_manager.hpp"

void DynamiteSwitchCalc(DynamiteSwitchManager& dynamiteSwitch);
