// Winning the sword on the final stage belongs to the sword's unit; until it is in, a punch
// near the pedestal is an ordinary punch.
#include "world/kinds/player_manager.hpp"

bool PlayerManager::CheckGetHolySword() { return false; }
void PlayerManager::CheckHitHolySword(ManagerBase*) {}
void PlayerManager::GetHolySwordCalc() {}
