#pragma once
// Record of small laser batteries; the kind's own behaviour comes with its own unit.
#include "engine/assets.hpp"
#include "engine/json.hpp"
#include "world/manager_base.hpp"

class LaserLittleBatteryManager final : public eng::ComponentOf<LaserLittleBatteryManager, ManagerBase> {
 public:
  // The second version's images and debris.
  eng::SpriteSet sprites2;
  // Broken images: normal version 0 for floor and ceiling, 1 and 2 for the walls; second
  // version 0 and 1.
  eng::SpriteSet spritesBreak;
  eng::SpriteSet spritesBreak2;
  eng::SpriteSet spritesDebris2;
  // The player faced left when it knocked the battery off.
  bool breakTurn = false;
  // Knocked off its mounting: its beam goes out.
  bool breakFlag = false;

  void DumpState(eng::JsonWriter& json) const {
    json.Field("breakFlag", breakFlag);
    json.Field("breakTurn", breakTurn);
  }
};
