#include "objects/collapse_floor_manager.hpp"

// The floor holds for now.
void CollapseFloorCalc(CollapseFloorManager& /*floor*/, int32_t /*listIndex*/) {}
