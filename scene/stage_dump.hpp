#pragma once
// The stage's part of the runner's state dump: stage number, retry count, pause, and every
// live object of every kind list with the player.
#include "engine/engine.hpp"
#include "engine/json.hpp"

namespace scene {

// Writes its keys into the open top-level object.
void DumpStage(eng::JsonWriter& json, eng::Engine& engine);
void DumpStage(eng::JsonWriter& json, eng::World& world);

}  // namespace scene
