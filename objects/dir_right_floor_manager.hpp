#pragma once
// Right-pointing direction floors: solid only for a player going their way.
#include "world/kinds/dir_right_floor_manager.hpp"

// Runs before the player's step: it sees this frame's inputs and the facing of the last.
void DirRightFloorCalc(DirRightFloorManager& floor);
