#pragma once
// Record of transform boxes and their arms; the kind's own behaviour comes with its own unit.
#include "world/manager_base.hpp"

class TransformBoxManager final : public eng::ComponentOf<TransformBoxManager, ManagerBase> {
};
