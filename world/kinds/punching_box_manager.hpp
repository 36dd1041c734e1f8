#pragma once
// Record of punching boxes and their arms; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class PunchingBoxManager final : public eng::ComponentOf<PunchingBoxManager, ManagerBase> {
 public:
  // The other half of a root and its arm; none for a lone part.
  eng::Handle<PunchingBoxManager> punchingBoxManager;
};
