#pragma once
// Names to the renderer the images a stage scene can show besides those its objects hold when
// it loads: the kinds its layout holds with the effects and pieces they make, the player's,
// this stage's hints and its background.
#include <cstdint>
#include <span>

#include "world/game_manager.hpp"

namespace scene {

// `cells`: the layout the stage is built from.
void ShowStageImages(std::span<const int32_t> cells, int32_t stage, bool finalStage);
// The layout a scene's registry builds from: the final stage's, else this stage's.
std::span<const int32_t> LayoutCells(const GameManager& gm, bool finalStage);

}  // namespace scene
