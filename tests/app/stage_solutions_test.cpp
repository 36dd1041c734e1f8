// Every committed stage solution clears its stage when played through the runner's input path:
// scripted presses of the on-screen buttons of a headless game, as `kobushi --input` plays them.
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <functional>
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
  uint32_t lateImageLoads = 0;  // drawn runs only
};

// `drawn`: every frame drawn as the window draws it (offscreen), for the frame counters.
Outcome Play(int stage, const std::string& scriptPath, bool simplifiedDynamite, bool drawn = false) {
  const enginetest::TempDir dir;  // of its own, so that two test runs never share the preferences
  // The built assets, as the executable finds them beside itself: image-driven timings
  // (arms, effects) depend on them, so a solution must be proved with them.
  ::setenv("KOBUSHI_ASSETS", KOBUSHI_BINARY_DIR "/app/assets", 1);
  // A small surface: what is decoded does not depend on it, the fill time does.
  eng::Engine engine(drawn ? eng::MakeOffscreenBackend(320, 180) : eng::MakeHeadlessBackend());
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
  out.lateImageLoads = engine.services().frameStats.lateImageLoads;
  out.clearStageNo = engine.services().prefs.GetInt("CLEAR_STAGE_NO");
  out.retries = GameManager::retryCount;
  if (eng::GameObject* clear = engine.world().Find("canvasClear")) out.clearWindowShown = clear->activeInHierarchy();
  for (const std::string& line : engine.services().errorLog.lines())
    EXPECT_EQ(line.find("input script"), std::string::npos) << line;
  return out;
}

// Calls `play` with each committed solution, once per dynamite display where the stage holds
// dynamite (its outcome says so).
void ForEachSolution(const std::function<Outcome(int, const std::string&, bool, const std::string&)>& play) {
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
      if (!play(stage, (dir / name).string(), simplified, label).holdsDynamite) break;
    }
  }
  EXPECT_GT(played, 0) << "no solution scripts in " << dir;
}

TEST(StageSolutions, EachScriptClearsItsStageWithoutARetry) {
  ForEachSolution([](int stage, const std::string& path, bool simplified, const std::string& label) {
    const Outcome out = Play(stage, path, simplified);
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
    return out;
  });
}

// Each scene decodes at its load every image it shows: none while the stage is played, its
// clear windows or the title it returns to.
TEST(StageSolutions, NoImageIsDecodedWhileASolutionPlays) {
  ForEachSolution([](int stage, const std::string& path, bool simplified, const std::string& label) {
    const Outcome out = Play(stage, path, simplified, true);
    EXPECT_TRUE(out.cleared) << label;
    EXPECT_EQ(out.lateImageLoads, 0u) << label;
    return out;
  });
}

}  // namespace
