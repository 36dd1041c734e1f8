#include "objects/multi_switch_manager.hpp"

// The switch stays up for now.
void MultiSwitchCalc(MultiSwitchManager& /*multiSwitch*/) {}
