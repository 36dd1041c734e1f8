#pragma once
// Record of stage items; the kind's own behaviour comes with its own unit.
#include <cstdint>

#include "engine/json.hpp"
#include "world/manager_base.hpp"

class StageItemManager final : public eng::ComponentOf<StageItemManager, ManagerBase> {
 public:
  // Index of the first of the item's two alternating images.
  int32_t spriteNum = 0;
  int32_t spriteNumCount = 0;
  // Taken: the item does nothing more.
  bool destroyFlag = false;

  void DumpState(eng::JsonWriter& json) const {
    json.Field("neutralY", neutralY);
    json.Field("bob", posY() - neutralY);
    json.Field("spriteNum", spriteNum);
    json.Field("spriteNumCount", spriteNumCount);
    json.Field("destroyFlag", destroyFlag);
  }
};
