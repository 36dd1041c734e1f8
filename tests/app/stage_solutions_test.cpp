// Every committed stage solution clears its stage when played through the runner's input path:
// scripted presses of the on-screen buttons of a headless game, as `kobushi --input` plays them.
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <string>

#include "app/game_setup.hpp"
#include "app/input_script.hpp"
#include "engine/engine.hpp"
#include "engine/test_support.hpp"
#include "world/game_manager.hpp"

namespace {

struct Outcome {
  bool cleared = false;
  int clearStageNo = 0;
  int retries = 0;
  bool clearWindowShown = false;
  bool holdsDynamite = false;
  bool simplifiedDisplay = false;  // the dynamite display the stage was played with
  std::string sceneAfter;  // where the game stands once the clear has run its course
};

Outcome Play(int stage, const std::string& scriptPath, bool simplifiedDynamite) {
  const enginetest::TempDir dir;  // of its own, so that two test runs never share the preferences
  // The built assets, as the executable finds them beside itself: image-driven timings
  // (arms, effects) depend on them, so a solution must be proved with them.
  ::setenv("KOBUSHI_ASSETS", KOBUSHI_BINARY_DIR "/app/assets", 1);
  eng::Engine engine(eng::MakeHeadlessBackend());
  engine.services().errorLog.SetQuiet(true);
  app::RunOptions options;
  options.headless = true;
  options.scene = stage == 21 ? "StageEndScene" : "GameMainScene";
  options.stage = stage;
  options.prefsFile = dir.File("prefs.txt");
  std::string error;
  EXPECT_TRUE(app::SetUpGame(engine, options, error)) << error;
  // The option as the pause window stores it; the stage reads it when it is built.
  engine.services().prefs.SetInt("DYNAMITE_SIMPLE", simplifiedDynamite ? 1 : 0);
  app::ScriptParse script = app::LoadInputScript(scriptPath);
  EXPECT_EQ(script.error, "");
  const uint64_t lastFrame = script.events.empty() ? 0 : script.events.back().frame;
  app::ScriptPlayer player(std::move(script));
  engine.beforeStep = [&](uint64_t frame) { player.Apply(engine, frame); };
  Outcome out;
  // Room after the last press for the walk into the goal and the clear's own frames.
  for (uint64_t f = 0; f < lastFrame + 240 && !out.cleared; ++f) {
    engine.RunFrame();
    GameManager* gm = engine.world().FindComponent<GameManager>();
    if (f == 0 && gm != nullptr) {
      out.holdsDynamite = gm->dynamiteNum > 0;
      out.simplifiedDisplay = gm->dynamiteDirectionSimplifiedDisplay;
    }
    out.cleared = gm != nullptr && gm->playerManager != nullptr && gm->playerManager->stageClearFlag;
  }
  // The final and bonus stages show no clear window: they go back to the title by themselves.
  const int settle = stage >= 21 ? 600 : 120;
  for (int f = 0; f < settle; ++f) engine.RunFrame();
  out.sceneAfter = engine.world().sceneName();
  out.clearStageNo = engine.services().prefs.GetInt("CLEAR_STAGE_NO");
  out.retries = GameManager::retryCount;
  if (eng::GameObject* clear = engine.world().Find("canvasClear")) out.clearWindowShown = clear->activeInHierarchy();
  for (const std::string& line : engine.services().errorLog.lines())
    EXPECT_EQ(line.find("input script"), std::string::npos) << line;
  return out;
}

TEST(StageSolutions, EachScriptClearsItsStageWithoutARetry) {
  const std::filesystem::path dir = std::filesystem::path(KOBUSHI_SOURCE_DIR) / "solutions";
  int played = 0;
  for (int stage = 1; stage <= 22; ++stage) {
    const std::string name = std::string("stage_") + (stage < 10 ? "0" : "") + std::to_string(stage) + ".txt";
    // Every stage is designed: a missing script is a lost solution, not a stage to skip.
    if (!std::filesystem::exists(dir / name)) {
      ADD_FAILURE() << "no solution script " << name;
      continue;
    }
    ++played;
    // Dynamite counts and blasts differ between its two displays: a solution must hold in both.
    for (const bool simplified : {false, true}) {
      const std::string label = name + (simplified ? " (simplified dynamite)" : "");
      GameManager::retryCount = 0;
      const Outcome out = Play(stage, (dir / name).string(), simplified);
      EXPECT_EQ(out.simplifiedDisplay, simplified) << label;
      EXPECT_TRUE(out.cleared) << label;
      if (stage <= 20) {
        EXPECT_TRUE(out.clearWindowShown) << label;
      } else {
        EXPECT_EQ(out.sceneAfter, "TitleScene") << label;
      }
      EXPECT_EQ(out.retries, 0) << label;
      if (stage <= 20) {
        EXPECT_GE(out.clearStageNo, stage) << label;
      }
      if (!out.holdsDynamite) break;
    }
  }
  EXPECT_GT(played, 0) << "no solution scripts in " << dir;
}

}  // namespace
