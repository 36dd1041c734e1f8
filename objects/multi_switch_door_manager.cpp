#include "objects/multi_switch_door_manager.hpp"

// The door stays shut for now.
void MultiSwitchDoorCalc(MultiSwitchDoorManager& /*door*/) {}
