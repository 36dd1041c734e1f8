#pragma once
// Record of key boxes; the kind's own behaviour comes with its own unit.
#include "engine/json.hpp"
#include "world/manager_base.hpp"

class KeyBoxManager final : public eng::ComponentOf<KeyBoxManager, ManagerBase> {
 public:
  // The landing plays its sound; some stages hold it back for a while.
  bool playLandingSE = true;

  void DumpState(eng::JsonWriter& json) const { json.Field("playLandingSE", playLandingSE); }
};
