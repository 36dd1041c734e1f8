#pragma once
// Colour switches: pressed by a load, they light and open the doors of their colour.
#include "world/kinds/multi_switch_manager.hpp"

// The switch's step; it may break the switch, so the stage walks the list from its end.
void MultiSwitchCalc(MultiSwitchManager& multiSwitch);
// Clears the switch's colour on every door unless another switch of that colour is lit.
void CheckButtonOff(MultiSwitchManager& multiSwitch);
// A big laser beam crosses the switch.
bool CheckHitLaserBig(MultiSwitchManager& multiSwitch);
