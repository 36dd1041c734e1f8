#pragma once
// Left-pointing direction floors: solid only for a player going their way.
#include "world/kinds/dir_left_floor_manager.hpp"

// Runs before the player's step: it sees this frame's inputs and the facing of the last.
void DirLeftFloorCalc(DirLeftFloorManager& floor);
