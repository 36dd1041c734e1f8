#pragma once
// Record of punching boxes and their arms; the kind's own behaviour comes with its own unit.
#include "engine/json.hpp"
#include "world/manager_base.hpp"

class PunchingBoxManager final : public eng::ComponentOf<PunchingBoxManager, ManagerBase> {
 public:
  // The other half of a root and its arm; none for a lone part.
  eng::Handle<PunchingBoxManager> punchingBoxManager;

  void DumpState(eng::JsonWriter& json) const {
    json.Key("partnerID");
    if (const PunchingBoxManager* p = punchingBoxManager.get()) {
      json.Value(p->ID);
    } else {
      json.Null();
    }
  }
};
