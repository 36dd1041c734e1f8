#pragma once
// The music and sound players and the analytics wrapper as a scene layout holds them; the first
// copy to come to life keeps its service for the run, later ones remove themselves.
#include "engine/world.hpp"

namespace front {

void MakeServiceObjects(eng::World& world);

}  // namespace front
