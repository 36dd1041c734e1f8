#pragma once
// Record of treasure boxes; the kind's own behaviour comes with its own unit.
#include <cstdint>

#include "engine/json.hpp"
#include "world/kinds/shown_image.hpp"
#include "world/manager_base.hpp"

class TreasureBoxManager final : public eng::ComponentOf<TreasureBoxManager, ManagerBase> {
 public:
  bool openFlag = false;
  // Frames an image of the opening.
  int32_t animSpeed = 2;
  // Next image of the opening; the set's length once it is open.
  int32_t spriteNum = 0;

  void DumpState(eng::JsonWriter& json) const {
    json.Field("openFlag", openFlag);
    json.Field("spriteNum", spriteNum);
    json.Field("image", ShownImage(*this));
  }
};
