// The start windows as the running game builds them, through the runner: the tutorial on
// stage 1 and the all-clear window on the bonus stage, each shown from the first frame; every
// other stage has neither, so that none of its scene's images is their large picture (the
// windowed renderer decodes every image a scene names or holds, shown or not).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/scene_images.hpp"
#include "runner_stage.hpp"

namespace runnertest {
namespace {

bool Holds(const std::vector<eng::ImageId>& images, eng::ImageId id) {
  return std::find(images.begin(), images.end(), id) != images.end();
}

TEST(StartWindows, OnlyTheStageThatShowsAWindowBuildsIt) {
  for (int stage = 1; stage <= 22; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    RunnerStage run(stage, "");
    ASSERT_TRUE(run.ok());
    const std::vector<eng::ImageId> images = eng::TakeSceneImages(run.engine().world(), run.engine().services().assets);
    const testjson::Value dump = run.Run(1);
    const testjson::Value& canvases = dump["canvases"];
    eng::Assets& assets = run.engine().services().assets;
    const eng::ImageId tutorial = assets.Image("ui.canvasTutorial", 0);
    const eng::ImageId allClear = assets.Image("ui.canvasAllClear", 0);
    ASSERT_NE(tutorial, eng::NO_IMAGE);
    ASSERT_NE(allClear, eng::NO_IMAGE);

    const bool tutorialStage = stage == 1;
    EXPECT_EQ(canvases.has("canvasTutorial"), tutorialStage);
    if (tutorialStage) {
      EXPECT_TRUE(canvases["canvasTutorial"].boolean) << "up from the first frame";
    }
    EXPECT_EQ(Holds(images, tutorial), tutorialStage);

    // The final stage's all-clear is a sign in its map (no canvas, an image of its own).
    const bool allClearStage = stage == 22;
    EXPECT_EQ(canvases.has("canvasAllClear"), allClearStage);
    if (allClearStage) {
      EXPECT_TRUE(canvases["canvasAllClear"].boolean) << "up from the first frame";
    }
    EXPECT_EQ(Holds(images, allClear), allClearStage);
  }
}

}  // namespace
}  // namespace runnertest
