#pragma once
// Collapse floors: armed by a load, they crumble away after a while.
#include <cstdint>

#include "world/kinds/collapse_floor_manager.hpp"

void CollapseFloorCalc(CollapseFloorManager& floor, int32_t listIndex);
