#pragma once
// Right-pointing direction floors: solid only for a player going their way.
#include <cstdint>

#include "world/kinds/dir_right_floor_manager.hpp"

void DirRightFloorCalc(DirRightFloorManager& floor);
