// Attention arrows: the bob of the vertical arrow (61 frames, then 60) and of the horizontal one
// (61 frames), the pause holding both, and the final stage's return arrow waiting for the goal.
#include <gtest/gtest.h>

#include <vector>

#include "end_objects_fixture.hpp"

namespace endtest {
namespace {

// Steps the arrows frame by frame and checks where they stand. Both make two nudges of one unit
// away from the start and then one of two units back, but they drift apart because their cycles
// differ in length after the first. Later tests hold the cycle, by the pause or by the final
// stage's wait for the goal, and check that it goes on or starts without having counted the frames
// in between; the last one takes an arrow out of gm's list.
class AttentionArrowTest : public EndObjectsFixture {};

TEST_F(AttentionArrowTest, TheVerticalCycleIs61FramesThen60AndTheHorizontalOneAlways61) {
  AttentionVmoveManager& vertical = Arrow(200.0f, -100.0f, SUB_TYPE::ATTENTION_V_MOVE_GOAL);
  eng::GameObject& horizontal = MakeAttentionHmove(world, 300.0f, -120.0f);
  std::vector<int> verticalChanges, horizontalChanges;
  float y = vertical.posY(), x = horizontal.transform.x;
  // Long enough for three full cycles of each: 61 + 60 + 60 = 181 frames for the vertical arrow, 3
  // times 61 = 183 for the horizontal.
  for (int i = 0; i < 190; ++i) {
    world.Step();
    if (vertical.posY() != y) verticalChanges.push_back(i);
    if (horizontal.transform.x != x) horizontalChanges.push_back(i);
    y = vertical.posY();
    x = horizontal.transform.x;
  }
  // Indices count from 0, so 60 is the 61st frame. From there the vertical arrow's next return is
  // 60 frames on, at 120, the horizontal one's 61, at 121.
  EXPECT_EQ(verticalChanges, (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160, 180}));
  EXPECT_EQ(horizontalChanges, (std::vector<int>{20, 40, 60, 81, 101, 121, 142, 162, 182}));
}

TEST_F(AttentionArrowTest, EachCycleOfBothArrowsReturnsExactlyToItsStart) {
  AttentionVmoveManager& vertical = Arrow(200.0f, -100.0f, SUB_TYPE::ATTENTION_V_MOVE_GOAL);
  eng::GameObject& horizontal = MakeAttentionHmove(world, 300.0f, -120.0f);
  struct Case {
    int steps;
    float dy;  // vertical arrow, from its start
    float dx;  // horizontal arrow
  };
  // Steps done so far and where each arrow stands: down 1, down 1, up 2; right 1, right 1, left 2.
  const Case cases[] = {{20, 0, 0},   {21, -1, 1},  {41, -2, 2},  {61, 0, 0},    {81, -1, 0},
                        {82, -1, 1},  {121, 0, 2},  {122, 0, 0},  {181, 0, 2},   {183, 0, 0}};
  int done = 0;
  for (const Case& c : cases) {
    // The steps in the table are totals, so only the difference is run: from 21 to 41 that is 20
    // frames.
    Frame(c.steps - done);
    done = c.steps;
    SCOPED_TRACE(c.steps);
    EXPECT_EQ(vertical.posY(), -100.0f + c.dy);
    EXPECT_EQ(horizontal.transform.x, 300.0f + c.dx);
  }
}

TEST_F(AttentionArrowTest, ThePauseFreezesBothArrowsMidCycle) {
  AttentionVmoveManager& vertical = Arrow(200.0f, -100.0f, SUB_TYPE::ATTENTION_V_MOVE_GET);
  eng::GameObject& horizontal = MakeAttentionHmove(world, 300.0f, -120.0f);
  Frame(30);  // both one unit off, counts at 30
  GameManager::pause = true;
  Frame(100);
  EXPECT_EQ(vertical.posY(), -101.0f);
  EXPECT_EQ(vertical.count, 30);
  EXPECT_EQ(horizontal.transform.x, 301.0f);
  GameManager::pause = false;
  Frame(11);  // counts 30 to 40: the second nudge
  EXPECT_EQ(vertical.posY(), -102.0f);
  EXPECT_EQ(horizontal.transform.x, 302.0f);
}

TEST_F(AttentionArrowTest, TheFinalReturnArrowHidesAndWaitsUntilTheGoalReleasesIt) {
  gm->stageEnd = true;
  AttentionVmoveManager& back = Arrow(200.0f, -100.0f, SUB_TYPE::ATTENTION_V_MOVE_BACK_TO_TITLE);
  AttentionVmoveManager& get = Arrow(260.0f, -100.0f, SUB_TYPE::ATTENTION_V_MOVE_GET);
  Frame(100);
  EXPECT_EQ(back.sprite->sprite, eng::NO_IMAGE);
  EXPECT_EQ(back.posY(), -100.0f);
  // The wait must not count, or the first nudge after the release would come early.
  EXPECT_EQ(back.count, 0);
  EXPECT_EQ(ImageIndex("attentionVmove.sprites", get.sprite), 1) << "only the return arrow hides";

  ReleaseReturnAttentionVmoves(*gm);
  EXPECT_TRUE(back.stageEndReturnFlag);
  EXPECT_FALSE(get.stageEndReturnFlag);
  EXPECT_EQ(ImageIndex("attentionVmove.sprites", back.sprite), 2);
  Frame(21);
  EXPECT_EQ(back.posY(), -101.0f) << "its own cycle starts when released";
}

TEST_F(AttentionArrowTest, RemovingTheFirstArrowOfASubKindLeavesTheOthers) {
  Arrow(100.0f, -100.0f, SUB_TYPE::ATTENTION_V_MOVE_GOAL);
  AttentionVmoveManager& get1 = Arrow(140.0f, -100.0f, SUB_TYPE::ATTENTION_V_MOVE_GET);
  Arrow(180.0f, -100.0f, SUB_TYPE::ATTENTION_V_MOVE_GET);
  // The list goes from GOAL, GET at 140, GET at 180 to GOAL, GET at 180, so index 1 is now the
  // later arrow.
  RemoveFirstAttentionVmove(*gm, SUB_TYPE::ATTENTION_V_MOVE_GET);
  ASSERT_EQ(gm->attentionVmoveNum, 2);
  EXPECT_EQ(gm->attentionVmoveManagerList[1]->posX(), 180.0f);
  // The removed arrow is only marked for destruction; no frame has run since, so the reference
  // still holds.
  EXPECT_TRUE(get1.gameObject().destroyPending());
  RemoveFirstAttentionVmove(*gm, SUB_TYPE::ATTENTION_V_MOVE_BACK_TO_TITLE_BONUS);
  EXPECT_EQ(gm->attentionVmoveNum, 2) << "none of that kind: nothing";
}

}  // namespace
}  // namespace endtest
