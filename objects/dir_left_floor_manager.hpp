#pragma once
// Left-pointing direction floors: solid only for a player going their way.
#include <cstdint>

#include "world/kinds/dir_left_floor_manager.hpp"

void DirLeftFloorCalc(DirLeftFloorManager& floor);
