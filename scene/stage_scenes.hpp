#pragma once
// The two stage scenes: "GameMainScene" (stages 1 to 20 and the bonus stage) and
// "StageEndScene" (the final stage).
#include "engine/world.hpp"

class GameManager;

namespace scene {

void RegisterStageScenes(eng::World& world);
// Builds a stage scene into the world as it stands; the registers call it on a scene load.
GameManager& BuildStageScene(eng::World& world, bool finalStage);

}  // namespace scene
