#pragma once
// Record of collapsing floors; the kind's own behaviour comes with its own unit.
#include <cstdint>

#include "engine/json.hpp"
#include "world/kinds/shown_image.hpp"
#include "world/manager_base.hpp"

class CollapseFloorManager final : public eng::ComponentOf<CollapseFloorManager, ManagerBase> {
 public:
  // The 16 x 16 tile's images; the builder swaps them in for the mini kind.
  eng::SpriteSet spritesMini;
  eng::SpriteSet spritesDebrisMini;
  // Armed: something stood on it, and the timeline in `count` runs.
  bool onFlag = false;
  // Frames between the end of the shaking and the crumbling.
  int32_t waitTime = 90;
  // Frames since crumbling began.
  int32_t collapseCount = 0;

  void DumpState(eng::JsonWriter& json) const {
    json.Field("onFlag", onFlag);
    json.Field("collapseCount", collapseCount);
    json.Field("image", ShownImage(*this));
  }
};
