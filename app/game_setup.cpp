#include "app/game_setup.hpp"

#include <fstream>
#include <sstream>
#include <utility>

#include "app/placeholder_scene.hpp"
#include "construction/layout_text.hpp"
#include "front/front_scenes.hpp"
#include "front/language_setting_manager.hpp"
#include "front/title_manager.hpp"
#include "scene/scene_settings.hpp"
#include "scene/stage_dump.hpp"
#include "scene/stage_keys.hpp"
#include "scene/stage_scenes.hpp"
#include "scene/wait_windows.hpp"
#include "services/debug_manager.hpp"
#include "services/music_manager.hpp"
#include "world/game_manager.hpp"

namespace app {

namespace {

// The stage a scene is asked to hold; false with a message when it cannot hold it: the final
// stage has a scene of its own and that scene holds nothing else.
bool ChooseStage(const std::string& sceneName, int asked, int& stage, std::string& error) {
  if (asked < 0 || asked > scene::STAGE_BONUS) {
    error = "the stage must be 1 to 22, not " + std::to_string(asked);
    return false;
  }
  const bool finalScene = sceneName == scene::SCENE_STAGE_END;
  stage = asked != 0 ? asked : finalScene ? scene::STAGE_END : 1;
  if (finalScene && stage != scene::STAGE_END) {
    error = std::string(scene::SCENE_STAGE_END) + " holds stage 21 only, not stage " + std::to_string(stage);
    return false;
  }
  if (sceneName == scene::SCENE_GAME_MAIN && stage == scene::STAGE_END) {
    error = std::string(scene::SCENE_GAME_MAIN) + " holds stages 1 to 20 and 22; stage 21 is " +
            scene::SCENE_STAGE_END;
    return false;
  }
  return true;
}

// The layout of `--layout`: 12 x 20 cells, or 120 x 120 for the final stage.
bool ReadLayout(const RunOptions& options, int stageNo, scene::StageSceneOptions& stage, std::string& error) {
  if (options.layoutFile.empty()) return true;
  std::ifstream in(options.layoutFile, std::ios::binary);
  if (!in) {
    error = "cannot read the layout \"" + options.layoutFile + "\"";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const bool finalMap = stageNo == scene::STAGE_END;
  const int rows = finalMap ? GameManager::MAP_HEIGHT_CHIP_NUM_END : GameManager::MAP_HEIGHT_CHIP_NUM;
  const int columns = finalMap ? GameManager::MAP_WIDTH_CHIP_NUM_END : GameManager::MAP_WIDTH_CHIP_NUM;
  construction::LayoutText layout = construction::ParseLayoutText(text.str(), rows, columns);
  if (!layout.ok()) {
    error = "layout \"" + options.layoutFile + "\": " + layout.error;
    return false;
  }
  stage.layout = std::move(layout.cells);
  return true;
}

void RegisterScenes(eng::World& world, const scene::StageSceneOptions& stage) {
  front::RegisterFrontScenes(world);
  scene::RegisterStageScenes(world, stage);
  // Kept for looking at the engine alone: `--scene PlaceholderScene`.
  world.RegisterScene(PLACEHOLDER_SCENE, BuildPlaceholderScene);
}

// The game keeps some state for the whole process (the stage, its retries, the title's and the
// overlay's switches). A run starts from it as a fresh process has it, so that a second run in one
// process, as tests make, plays like the first.
void ResetProcessState() {
  GameManager::pause = false;
  GameManager::stageNo = 1;
  GameManager::retryCount = 0;
  scene::titleChangeSceneFlag = false;
  scene::adSettings = scene::AdSettings{};
  HintWaitManager::adLoad = false;
  TitleManager::errorAnalytics = false;
  TitleManager::errorAdvertising = false;
  TitleManager::config = TitleConfig{};
  LanguageSettingManager::checkIDFA = false;
  MusicManager::scene = MusicManager::SCENE::NONE;
  DebugManager::ResetForTests();
}

}  // namespace

bool SetUpGame(eng::Engine& engine, const RunOptions& options, std::string& error) {
  eng::Services& s = engine.services();
  ResetProcessState();
  const std::string scene = options.scene.empty() ? front::FIRST_SCENE : options.scene;
  int stageNo = 1;
  if (!ChooseStage(scene, options.stage, stageNo, error)) return false;
  s.random.Seed(options.seed);
  GameManager::stageNo = stageNo;

  const std::string data = options.headless && !options.prefsFile.empty() ? "" : eng::Prefs::DataFolder();
  if (!options.headless && !data.empty()) s.errorLog.SetFile(data + "error.log");
  // Without a data folder the preferences live in memory rather than in the current folder.
  const std::string prefsFile = !options.prefsFile.empty() ? options.prefsFile : data.empty() ? "" : data + "prefs.txt";
  s.prefs.Open(prefsFile);
  s.assets.LoadManifest(eng::Assets::DefaultManifestPath());

  scene::StageSceneOptions stage;
  if (!ReadLayout(options, stageNo, stage, error)) return false;
  eng::World& world = engine.world();
  RegisterScenes(world, stage);
  if (!world.HasScene(scene)) {
    error = "unknown scene \"" + scene + "\"";
    return false;
  }
  world.LoadSceneNow(scene);
  return true;
}

std::vector<DumpSection> GameDumpSections() {
  return {[](eng::JsonWriter& json, eng::Engine& engine) { scene::DumpStage(json, engine); },
          // What the start-up checks of the two clients found; the title words its notice by them.
          [](eng::JsonWriter& json, eng::Engine&) {
            json.Key("clients").BeginObject();
            json.Field("analyticsError", TitleManager::errorAnalytics.load());
            json.Field("advertisingError", TitleManager::errorAdvertising);
            json.EndObject();
          }};
}

}  // namespace app
