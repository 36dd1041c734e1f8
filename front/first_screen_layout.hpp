#pragma once
// The first scene: the start-up object and the two language buttons.
#include "engine/world.hpp"

namespace front {

void BuildFirstScene(eng::World& world);

}  // namespace front
