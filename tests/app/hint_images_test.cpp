// The hint images made by scripts/hints.sh from the stage solutions: every stage of 1 to 20
// with a solution has some in the built assets, such a stage offers them in its pause panel, and
// the picture they are made from shows the stage without its buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/world_picture.hpp"
#include "engine/assets.hpp"
#include "engine/render_fixture.hpp"
#include "engine/services.hpp"
#include "engine/ui.hpp"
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

// The picture a hint is made from: the stage as the screen shows it, less every button.
TEST(HintImages, TheWorldPictureDropsTheButtonsAndKeepsTheStage) {
  runnertest::RunnerStage run(1, "", "1 tap buttonTutorialClose\n");
  ASSERT_TRUE(run.ok());
  run.Run(5);
  enginetest::TempDir dir;
  eng::Engine& engine = run.engine();
  ASSERT_TRUE(engine.backend().Screenshot(engine, dir.File("screen.png")));
  struct Box {
    std::string name;
    int x0, y0, x1, y1;
  };
  // In pixels of the 1280 x 720 picture, two a view unit, read while the buttons are up.
  std::vector<Box> buttons;
  for (const char* name : {"buttonLeft", "buttonRight", "buttonMakeBox", "buttonPunch", "buttonJump", "buttonPause"}) {
    eng::GameObject* o = engine.world().Find(name);
    ASSERT_NE(o, nullptr) << name;
    const eng::UIElement::Box b = o->GetComponent<eng::UIElement>()->DrawBox();
    buttons.push_back({name, static_cast<int>((b.left + 320) * 2), static_cast<int>((180 - b.top) * 2),
                       static_cast<int>((b.right + 320) * 2), static_cast<int>((180 - b.bottom) * 2)});
  }
  ASSERT_TRUE(app::WriteWorldPicture(engine, dir.File("world.png")));
  const enginetest::Picture screen(dir.File("screen.png"));
  const enginetest::Picture world(dir.File("world.png"));
  ASSERT_TRUE(screen.ok() && world.ok());
  auto changed = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += enginetest::Near(screen.At(x, y), world.At(x, y)) ? 0 : 1;
    return n;
  };
  for (const Box& b : buttons)
    EXPECT_GT(changed(b.x0, b.y0, b.x1, b.y1), (b.x1 - b.x0) * (b.y1 - b.y0) / 4) << b.name;
  // A band through the middle of the stage, where no button lies, is drawn alike.
  EXPECT_EQ(changed(0, 200, 1280, 480), 0);
}

}  // namespace
