#pragma once
// The scenes of the front end, for the app to register and start with.
#include "engine/world.hpp"

namespace front {

inline constexpr const char* FIRST_SCENE = "FirstScene";
inline constexpr const char* TITLE_SCENE = "TitleScene";
// Registered by the stage layer; the title only loads them.
inline constexpr const char* GAME_MAIN_SCENE = "GameMainScene";
inline constexpr const char* STAGE_END_SCENE = "StageEndScene";

void RegisterFrontScenes(eng::World& world);

}  // namespace front
