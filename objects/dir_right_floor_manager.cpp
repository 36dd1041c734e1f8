#include "objects/dir_right_floor_manager.hpp"

// The floor keeps its first state until it learns to turn.
void DirRightFloorCalc(DirRightFloorManager& /*floor*/) {}
