#pragma once
// The treasure box: the first punch opens it and throws out its item.
#include "world/kinds/player_manager.hpp"
#include "world/kinds/treasure_box_manager.hpp"

void PunchTreasureBox(PlayerManager& player, ManagerBase* box);
