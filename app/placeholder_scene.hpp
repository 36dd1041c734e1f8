#pragma once
#include "engine/world.hpp"

namespace app {

// The first scene until the language and title screens exist: a picture, a text in both
// languages and a button that counts its presses.
inline constexpr const char* PLACEHOLDER_SCENE = "PlaceholderScene";
void BuildPlaceholderScene(eng::World& world);

}  // namespace app
