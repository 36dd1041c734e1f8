#pragma once
// Record of dynamite switches; the kind's own behaviour comes with its own unit. The top of a
// switch is `HITSPACE_UP`: it sinks one unit a frame under a load, one image a unit.
#include <cstdint>

#include "engine/json.hpp"
#include "world/manager_base.hpp"

class DynamiteSwitchManager final : public eng::ComponentOf<DynamiteSwitchManager, ManagerBase> {
 public:
  // Height of the top above the switch's position when it is up, in units.
  static constexpr float TOP_UP = 10.0f;

  // The switch has lit the dynamite; never cleared, so it fires once a stage.
  bool buttonOnFlag = false;

  // The image its top's height shows: 0 up, one more per unit sunk.
  int32_t ImageOfTop() const { return static_cast<int32_t>(TOP_UP - HITSPACE_UP); }

  void DumpState(eng::JsonWriter& json) const {
    json.Field("buttonOnFlag", buttonOnFlag);
    json.Field("sink", ImageOfTop());
  }
};
