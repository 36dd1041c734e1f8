#include "world/landing_floor_manager.hpp"

#include "world/util.hpp"

namespace {
constexpr int32_t LANDING_FLOOR_SORTING_ORDER = 10;
}

void LandingFloorManager::LandingFloorOnCalc() {
  // Never close on whatever stands where the floor would be.
  if (onFlag || Util::CheckHitMB_FixObjectPlayer(this, -1)) return;
  Util::UpdateMapPassMBclear_BObj(this);
  Util::UpdateMapPassMB_Fix(this, -1);
  if (sprite != nullptr) {
    sprite->sprite = sprites[0];
    sprite->SetLayer("Object");
    sprite->sortingOrder = LANDING_FLOOR_SORTING_ORDER;
  }
  onFlag = true;
}

void LandingFloorManager::LandingFloorOffCalc() {
  if (!onFlag) return;
  Util::UpdateMapPassMBclear_Fix(this);
  Util::UpdateMapPassMB_BObj(this, -1);
  if (sprite != nullptr) {
    sprite->sprite = sprites[1];
    sprite->SetLayer("BehindObject");
    sprite->sortingOrder = LANDING_FLOOR_SORTING_ORDER;
  }
  onFlag = false;
}
