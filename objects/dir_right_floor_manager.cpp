#include "objects/dir_right_floor_manager.hpp"

#include "objects/dir_floor_turn.hpp"
#include "world/game_manager.hpp"

void DirRightFloorCalc(DirRightFloorManager& floor) {
  const GameManager* gm = floor.gm;
  const PlayerManager* player = gm != nullptr ? gm->playerManager : nullptr;
  if (player == nullptr || dirfloor::Frozen(*player)) return;
  // Facing right, or walking right: the right key alone, since left wins over it.
  dirfloor::Turn(floor, !player->turn || (gm->pushRight && !gm->pushLeft));
}
