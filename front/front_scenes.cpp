/*
 * Binds each front-end scene name to the function that builds it, for loading by name.
 */
#include "front/front_scenes.hpp"

#include "front/first_screen_layout.hpp"
#include "front/title_screen_layout.hpp"

namespace front {

void RegisterFrontScenes(eng::World& world) {
  world.RegisterScene(FIRST_SCENE, BuildFirstScene);
  world.RegisterScene(TITLE_SCENE, BuildTitleScene);
}

}  // namespace front
