#include "objects/dir_left_floor_manager.hpp"

// The floor keeps its first state until it learns to turn.
void DirLeftFloorCalc(DirLeftFloorManager& /*floor*/) {}
