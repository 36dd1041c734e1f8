// Debris made ahead of time on stages with dynamite, so that a chain of explosions does not
// make hundreds of pieces in one frame.
#include "world/game_manager.hpp"

// Nothing is made ahead yet: every break makes its pieces when it happens.
void GameManager::PreloadDebris() {}
