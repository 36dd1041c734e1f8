#pragma once
// Every image a scene can show, as its load leaves it: what its set-up named and what its
// objects hold (hidden ones too: a window opened later must not decode while playing).
#include <vector>

#include "engine/assets.hpp"

namespace eng {

class World;

// Sorted, each once; the named ones are taken from `assets` (Assets::TakeSceneImages).
std::vector<ImageId> TakeSceneImages(const World& world, Assets& assets);

}  // namespace eng
