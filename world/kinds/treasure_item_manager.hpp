#pragma once
// Record of the treasure item; the kind's own behaviour comes with its own unit. It belongs to
// no list and sits on no grid: it moves in fractions of a unit.
#include "engine/json.hpp"
#include "world/manager_base.hpp"

class TreasureItemManager final : public eng::ComponentOf<TreasureItemManager, ManagerBase> {
 public:
  // On its way down: the player can catch it.
  bool hitFlag = false;
  // boxOldX holds the x of the made box it rides, as of the previous frame.
  bool setBoxOldX = false;
  float boxOldX = 0.0f;

  void DumpState(eng::JsonWriter& json) const {
    json.Field("hitFlag", hitFlag);
    json.Field("addPower", addPower);
    json.Field("moveX", moveX);
  }
};
