#include "objects/treasure_box_manager.hpp"

// The box stays shut for now.
void PunchTreasureBox(PlayerManager& /*player*/, ManagerBase* /*box*/) {}
