#pragma once
// Record of the legendary sword; the kind's own behaviour comes with its own unit.
#include <cstdint>

#include "engine/json.hpp"
#include "world/kinds/shown_image.hpp"
#include "world/manager_base.hpp"

class HolySwordManager final : public eng::ComponentOf<HolySwordManager, ManagerBase> {
 public:
  // Running blink counter: the image shown is this modulo 2.
  int32_t spriteNum = 0;
  // The player holds the sword: it neither falls nor blinks.
  bool getFlag = false;

  void DumpState(eng::JsonWriter& json) const {
    json.Field("spriteNum", spriteNum);
    json.Field("getFlag", getFlag);
    json.Field("image", ShownImage(*this));
  }
};
