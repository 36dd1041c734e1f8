// The hint images made by scripts/hints.sh from the stage solutions: every stage of 1 to 20
// with a solution has some in the built assets, and such a stage offers them in its pause panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets.hpp"
#include "engine/services.hpp"
#include "runner_stage.hpp"

namespace {

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

TEST(HintImages, EveryStageWithASolutionHasAHintImage) {
  eng::Services services;
  services.errorLog.SetQuiet(true);
  ASSERT_TRUE(services.assets.LoadManifest(std::string(KOBUSHI_BINARY_DIR) + "/app/assets/manifest.txt"));
  const std::filesystem::path solutions = std::filesystem::path(KOBUSHI_SOURCE_DIR) / "solutions";
  int stages = 0;
  for (int stage = 1; stage <= 20; ++stage) {
    if (!std::filesystem::exists(solutions / ("stage_" + TwoDigits(stage) + ".txt"))) continue;
    ++stages;
    const std::string set = "hint.stage" + TwoDigits(stage);
    ASSERT_TRUE(services.assets.HasSet(set)) << set;
    EXPECT_NE(services.assets.Sprites(set)[0], eng::NO_IMAGE) << set;
  }
  EXPECT_GT(stages, 0);
  EXPECT_TRUE(services.errorLog.lines().empty());
}

// Through the runner: the pause panel of stage 1 shows its hint buttons, and a tap on one asks
// whether to unlock it by a video.
TEST(HintImages, AStageWithHintsOffersThemAndATapAsksToUnlock) {
  runnertest::RunnerStage run(1, "",
                              "1 tap buttonTutorialClose\n"
                              "10 tap buttonPause\n"
                              "20 tap buttonHintsMovie1\n");
  ASSERT_TRUE(run.ok());
  testjson::Value dump = run.Run(18);
  EXPECT_TRUE(dump["canvases"]["canvasPause"].boolean);
  EXPECT_FALSE(dump["canvases"]["canvasHintConfirm"].boolean);
  eng::GameObject* movie = run.engine().world().Find("buttonHintsMovie1");
  ASSERT_NE(movie, nullptr);
  EXPECT_TRUE(movie->activeInHierarchy());
  dump = run.Run(5);
  EXPECT_TRUE(dump["canvases"]["canvasHintConfirm"].boolean);
  EXPECT_TRUE(dump["errors"].items.empty()) << dump["errors"].items.front().text;
}

}  // namespace
