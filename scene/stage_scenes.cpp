#include "scene/stage_scenes.hpp"

#include "engine/audio.hpp"
#include "objects/object_templates.hpp"
#include "scene/background_manager.hpp"
#include "scene/camera_manager.hpp"
#include "scene/player_setup.hpp"
#include "scene/stage_keys.hpp"
#include "scene/stage_scene_driver.hpp"
#include "scene/stage_screen_layout.hpp"
#include "services/analytics_log_manager.hpp"
#include "services/debug_overlay_layout.hpp"
#include "services/music_manager.hpp"
#include "services/service_objects.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace scene {

namespace {

// The service objects every scene layout holds; a later copy removes itself.
void MakeSceneServices(eng::World& world) {
  MakeServiceObjects(world);
  MakeDebugOverlay(world);
}

}  // namespace

GameManager& BuildStageScene(eng::World& world, bool finalStage) {
  MakeSceneServices(world);
  if (world.templates().Find("blockTemplate") == nullptr) DefineObjectTemplates(world.templates());

  if (finalStage) {
    MakeEndBackGround(world);
  } else {
    MakeStageBackGround(world);
  }

  eng::GameObject& obj = world.Create("GameManager");
  GameManager& gm = obj.AddComponent<GameManager>();
  AssignObjectTemplates(gm, world.templates());
  SetUpPlayer(world, gm);
  BuildStageScreen(world, gm, finalStage);
  LoadHintSprites(gm);
  // Last: its creation step points the shared back references at this registry.
  obj.AddComponent<StageSceneDriver>();

  if (finalStage) world.Create("MainCamera").AddComponent<MainCameraManager>().gm = &gm;
  return gm;
}

void RegisterStageScenes(eng::World& world) {
  world.RegisterScene(SCENE_GAME_MAIN, [](eng::World& w) { BuildStageScene(w, false); });
  world.RegisterScene(SCENE_STAGE_END, [](eng::World& w) { BuildStageScene(w, true); });
}

}  // namespace scene

void StageSceneDriver::OnDestroy() {
  GameManager* gm = Gm();
  if (gm == nullptr) return;
  // However the scene goes, no advert event may reach it afterwards.
  gm->DestroyAd();
  if (Util::gm == gm) Util::gm = nullptr;
  if (Common::gm == gm) Common::gm = nullptr;
}
