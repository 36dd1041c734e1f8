#pragma once
// The music and sound players and the analytics wrapper as every scene layout holds them; the
// first copy to come to life keeps its service for the run, later ones remove themselves.
#include "engine/world.hpp"

void MakeServiceObjects(eng::World& world);
