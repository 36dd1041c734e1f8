#pragma once
// What the two direction floors share: the player states that freeze them, and the turn
// between solid (Fix, image 0, drawn with the objects) and passable (BObj, image 1, behind).
#include <cstdint>

#include "world/kinds/player_manager.hpp"
#include "world/util.hpp"

namespace dirfloor {

constexpr int32_t SORTING_ORDER = 10;

// While the player makes a box, punches, has missed or clears, no floor changes.
inline bool Frozen(const PlayerManager& p) {
  using STATE = ManagerBase::STATE;
  switch (p.state) {
    case STATE::PLAYER_MAKE:
    case STATE::PLAYER_PUNCH_ONE:
    case STATE::PLAYER_PUNCH_TWO:
    case STATE::PLAYER_PUNCH_THREE:
    case STATE::PLAYER_MISS:
    case STATE::PLAYER_CLEAR: return true;
    default: return false;
  }
}

template <class Floor>
void Show(Floor& floor, int image, const char* layer) {
  if (floor.sprite == nullptr) return;
  floor.sprite->sprite = floor.sprites[image];
  floor.sprite->SetLayer(layer);
  floor.sprite->sortingOrder = SORTING_ORDER;
}

template <class Floor>
void Turn(Floor& floor, bool wantSolid) {
  if (wantSolid) {
    // Never closes on anything inside it: it waits until its whole box is free.
    if (floor.onFlag || Util::CheckHitMB_FixObjectPlayer(&floor, -1)) return;
    Util::UpdateMapPassMB_Fix(&floor, -1);
    Util::UpdateMapPassMBclear_BObj(&floor);
    Show(floor, 0, "Object");
    floor.onFlag = true;
  } else {
    if (!floor.onFlag) return;
    Util::UpdateMapPassMBclear_Fix(&floor);
    Util::UpdateMapPassMB_BObj(&floor, -1);
    Show(floor, 1, "BehindObject");
    floor.onFlag = false;
  }
}

}  // namespace dirfloor
