// The carrying passes: what laser pushes and lifts move each frame, after the small lasers
// and before the big ones.
#include "world/game_manager.hpp"

// No beam pushes anything yet.
void GameManager::LaserLiftCalc() {}

void GameManager::InitLiftCalc() {}

// Nothing rides while the stage has no lift.
void GameManager::LiftCalc() {}
