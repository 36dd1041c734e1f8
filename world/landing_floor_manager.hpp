#pragma once
// A floor that is solid while the player stands on ground and passable while it is airborne.
#include "engine/json.hpp"
#include "world/kinds/shown_image.hpp"
#include "world/manager_base.hpp"

class LandingFloorManager final : public eng::ComponentOf<LandingFloorManager, ManagerBase> {
 public:
  bool onFlag = false;  // solid: on the Fix layer

  void DumpState(eng::JsonWriter& json) const {
    json.Field("onFlag", onFlag);
    json.Field("image", ShownImage(*this));
  }

  void LandingFloorOnCalc();
  void LandingFloorOffCalc();
};
