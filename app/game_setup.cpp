#include "app/game_setup.hpp"

#include "app/placeholder_scene.hpp"
#include "front/front_scenes.hpp"
#include "scene/stage_dump.hpp"
#include "scene/stage_scenes.hpp"
#include "world/game_manager.hpp"

namespace app {

namespace {

void RegisterScenes(eng::World& world) {
  front::RegisterFrontScenes(world);
  scene::RegisterStageScenes(world);
  // Kept for looking at the engine alone: `--scene PlaceholderScene`.
  world.RegisterScene(PLACEHOLDER_SCENE, BuildPlaceholderScene);
}

}  // namespace

bool SetUpGame(eng::Engine& engine, const RunOptions& options, std::string& error) {
  eng::Services& s = engine.services();
  s.random.Seed(options.seed);
  GameManager::stageNo = options.stage;

  const std::string data = options.headless && !options.prefsFile.empty() ? "" : eng::Prefs::DataFolder();
  if (!options.headless && !data.empty()) s.errorLog.SetFile(data + "error.log");
  s.prefs.Open(options.prefsFile.empty() ? data + "prefs.txt" : options.prefsFile);
  s.assets.LoadManifest(eng::Assets::DefaultManifestPath());

  eng::World& world = engine.world();
  RegisterScenes(world);
  const std::string scene = options.scene.empty() ? front::FIRST_SCENE : options.scene;
  if (!world.HasScene(scene)) {
    error = "unknown scene \"" + scene + "\"";
    return false;
  }
  world.LoadSceneNow(scene);
  return true;
}

std::vector<DumpSection> GameDumpSections() {
  return {[](eng::JsonWriter& json, eng::Engine& engine) { scene::DumpStage(json, engine); }};
}

}  // namespace app
