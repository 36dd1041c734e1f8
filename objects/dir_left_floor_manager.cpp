#include "objects/dir_left_floor_manager.hpp"

#include "objects/dir_floor_turn.hpp"
#include "world/game_manager.hpp"

void DirLeftFloorCalc(DirLeftFloorManager& floor) {
  const GameManager* gm = floor.gm;
  const PlayerManager* player = gm != nullptr ? gm->playerManager : nullptr;
  if (player == nullptr || dirfloor::Frozen(*player)) return;
  // Facing left or walking left (left wins when both keys are held).
  dirfloor::Turn(floor, player->turn || gm->pushLeft);
}
