#pragma once
// Collapse floors: armed by a load, they crumble away after a while.
#include <cstdint>

#include "world/kinds/collapse_floor_manager.hpp"

// The floor's step; `listIndex` is its place in the list, which the stage walks from the end
// because the step can remove the floor.
void CollapseFloorCalc(CollapseFloorManager& floor, int32_t listIndex);
