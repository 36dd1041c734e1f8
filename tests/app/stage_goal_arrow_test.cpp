// A goal that leads on, as the running game shows it through the runner: stage 13's goal glows
// with a new image every 45 frames, stretched to twice its height, with its light beside it,
// and the arrow above it bobs in its 60-frame cycle after a first one of 61.
#include <gtest/gtest.h>

#include <vector>

#include "runner_stage.hpp"

namespace runnertest {
namespace {

constexpr int PLAYER = 9998;
constexpr int GOAL_NEXT_SECOND = 9801;
constexpr int ARROW_GOAL = 2100;

TEST(StageGoalArrow, TheGoalToTheSecondHalfGlowsAndItsArrowBobs) {
  RunnerStage run(13, LayoutText({{10, 17, PLAYER}, {10, 3, GOAL_NEXT_SECOND}, {8, 3, ARROW_GOAL}}));
  ASSERT_TRUE(run.ok());
  testjson::Value dump = run.Run(1);
  EXPECT_EQ(dump["effects"]["goalNextStageLightEffectTemplate"].number, 1);
  const double arrowY = dump["objects"]["attentionVmoveManagerList"][0]["y"].number;
  EXPECT_EQ(arrowY, -(8 * 32 + 16));
  struct Case {
    int frames;  // run so far
    int goalImage;
    double arrowDy;
  };
  // The stage objects take their first step on frame 1, the frame after they are built.
  const Case cases[] = {{21, 0, 0},   {22, 0, -1},  {46, 0, -2}, {47, 1, -2},  {62, 1, 0},
                        {82, 1, -1},  {92, 2, -1},  {122, 2, 0}, {137, 0, 0},  {182, 1, 0}};
  int done = 1;
  for (const Case& c : cases) {
    dump = run.Run(c.frames - done);
    done = c.frames;
    SCOPED_TRACE(c.frames);
    EXPECT_EQ(dump["objects"]["goal"]["nextImage"].number, c.goalImage);
    EXPECT_EQ(dump["objects"]["goal"]["scaleY"].number, 2);
    EXPECT_EQ(dump["objects"]["attentionVmoveManagerList"][0]["y"].number, arrowY + c.arrowDy);
  }
}

}  // namespace
}  // namespace runnertest
