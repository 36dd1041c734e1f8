#pragma once
// The two stage scenes: "GameMainScene" (stages 1 to 20 and the bonus stage) and
// "StageEndScene" (the final stage).
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/world.hpp"

class GameManager;

namespace scene {

// How the scenes build their stage; the default is the game's own.
struct StageSceneOptions {
  // Cells built in place of the stage's compiled layout: 12 x 20 for a normal stage,
  // 120 x 120 for the final stage (`--layout`, and tests with a layout of their own).
  std::optional<std::vector<int32_t>> layout;
  // Builds the stage in place of the stage builder (tests of the scene's own flow).
  std::function<void(GameManager&)> buildStage;
};

void RegisterStageScenes(eng::World& world, const StageSceneOptions& options = {});
// Builds a stage scene into the world as it stands; the registers call it on a scene load.
GameManager& BuildStageScene(eng::World& world, bool finalStage, const StageSceneOptions& options = {});

}  // namespace scene
