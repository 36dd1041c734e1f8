#pragma once
// Record of key boxes; the kind's own behaviour comes with its own unit.
#include "engine/assets.hpp"
#include "engine/json.hpp"
#include "world/manager_base.hpp"

class KeyBoxManager final : public eng::ComponentOf<KeyBoxManager, ManagerBase> {
 public:
  // Beyond the own sets: the debris of each colour, the builder picks one.
  eng::SpriteSet spritesDebrisYellow;
  eng::SpriteSet spritesDebrisRed;
  // A key of the box's colour was taken; the box opens on its next step.
  bool unLockFlag = false;
  // The landing plays its sound; some stages hold it back for a while.
  bool playLandingSE = true;

  void DumpState(eng::JsonWriter& json) const {
    json.Field("unLockFlag", unLockFlag);
    json.Field("playLandingSE", playLandingSE);
  }
};
