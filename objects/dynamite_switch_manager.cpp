#include "objects/dynamite_switch_manager.hpp"

// The switch stays up for now.
void DynamiteSwitchCalc(DynamiteSwitchManager& /*dynamiteSwitch*/) {}
