#pragma once
// Record of left-pointing direction floors; the kind's own behaviour comes with its own unit.
#include "engine/json.hpp"
#include "world/kinds/shown_image.hpp"
#include "world/manager_base.hpp"

class DirLeftFloorManager final : public eng::ComponentOf<DirLeftFloorManager, ManagerBase> {
 public:
  // Solid: on the Fix layer, image 0; otherwise on BObj, image 1.
  bool onFlag = false;

  void DumpState(eng::JsonWriter& json) const {
    json.Field("onFlag", onFlag);
    json.Field("image", ShownImage(*this));
  }
};
