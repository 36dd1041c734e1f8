/*
 * Moves a floor's cells between the Fix and BObj map layers and changes its image and drawing
 * layer to match. onFlag tells which layer holds it, so repeated calls do nothing, and a blocked
 * closing can simply be tried again.
 */
#include "world/landing_floor_manager.hpp"

#include "world/util.hpp"

namespace {
constexpr int32_t LANDING_FLOOR_SORTING_ORDER = 10;

void Show(LandingFloorManager& floor, int image, const char* layer) {
  if (floor.sprite == nullptr) return;
  floor.sprite->sprite = floor.sprites[image];
  floor.sprite->SetLayer(layer);
  floor.sprite->sortingOrder = LANDING_FLOOR_SORTING_ORDER;
}
}  // namespace

void LandingFloorManager::LandingFloorOnCalc() {
  // Never close on whatever stands where the floor would be.
  if (onFlag || Util::CheckHitMB_FixObjectPlayer(this, -1)) return;
  // Leave the old layer before entering the new one, so the floor is never entered in both.
  Util::UpdateMapPassMBclear_BObj(this);
  Util::UpdateMapPassMB_Fix(this, -1);
  Show(*this, 0, "Object");
  onFlag = true;
}

void LandingFloorManager::LandingFloorOffCalc() {
  if (!onFlag) return;
  Util::UpdateMapPassMBclear_Fix(this);
  Util::UpdateMapPassMB_BObj(this, -1);
  Show(*this, 1, "BehindObject");
  onFlag = false;
}
