#pragma once
// Record of attention arrows; the kind's own behaviour comes with its own unit.
#include "engine/json.hpp"
#include "world/kinds/shown_image.hpp"
#include "world/manager_base.hpp"

class AttentionVmoveManager final : public eng::ComponentOf<AttentionVmoveManager, ManagerBase> {
 public:
  // A return arrow of the final stage moves (and shows) only once the goal has opened.
  bool stageEndReturnFlag = false;

  void DumpState(eng::JsonWriter& json) const {
    json.Field("stageEndReturnFlag", stageEndReturnFlag);
    json.Field("image", ShownImage(*this));
  }
};
