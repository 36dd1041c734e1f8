// The goal's own step: the glowing goals of stages 13 and 20, and the final goal, which waits
// for the won stage, opens over 16 frames with its return arrows, loops, and reaches 360
// units lower once the three blocks under it are no longer all there.
#include <gtest/gtest.h>

#include <vector>

#include "end_objects_fixture.hpp"

namespace endtest {
namespace {

constexpr float FLOOR_TOP = -256.0f;
constexpr float GOAL_X = 304.0f;  // over the middle one of the blocks at 272, 304 and 336

class GoalTest : public EndObjectsFixture {
 protected:
  // The final goal as the builder makes it: no image, a strip 20 wide and 1 high on the floor.
  GoalManager& FinalGoal() {
    // Marks the stage as the last one; the win itself is a separate flag, stageEndClear, which
    // each test sets when it wants the goal to open.
    gm->stageEnd = true;
    Floor(16.0f, 624.0f, FLOOR_TOP);
    GoalManager& goal = Place<GoalManager>("goalTemplate", TYPE::GOAL, GOAL_X, FLOOR_TOP, SUB_TYPE::GOAL_END);
    // The strip replaces the extents the goal was placed with, so the goal leaves the grid before
    // they change.
    Util::UpdateMapPassMBclear_BObj(&goal);
    goal.HITSPACE_UP = 1.0f;
    goal.HITSPACE_DOWN = 0.0f;
    goal.HITSPACE_LEFT = 10.0f;
    goal.HITSPACE_RIGHT = 10.0f;
    goal.sprite->sprite = eng::NO_IMAGE;
    back = &Arrow(GOAL_X, FLOOR_TOP + 80.0f, SUB_TYPE::ATTENTION_V_MOVE_BACK_TO_TITLE);
    return goal;
  }
  int ReturnImage(const GoalManager& goal) { return ImageIndex("goal.spritesReturnEndStage", goal.sprite); }
  void BreakBlockUnderGoal() {
    for (BlockManager* b : gm->blockManagerList)
      if (b->posX() == GOAL_X + 32.0f) {
        Common::DestroyProcess(b, -1, true);
        // The search ends at once, because it must not go on through a list from which a block may
        // just have been taken.
        return;
      }
  }
  AttentionVmoveManager* back = nullptr;
};

// Opening images last four frames each, 0 to 3 for counts 0 to 15. At 16 the beam stretches, the
// arrow appears and image 6 shows for four frames. From 20 the loop runs 7, 4, 5, 6 at ten frames
// each, so count 60 shows 7 again.
TEST_F(GoalTest, TheFinalGoalWaitsForTheWonStageThenOpensOverSixteenFrames) {
  GoalManager& goal = FinalGoal();
  Frame(50);
  EXPECT_EQ(goal.count, 0);
  EXPECT_EQ(goal.sprite->sprite, eng::NO_IMAGE);
  EXPECT_EQ(PlayedCount("EndReturnSE"), 0);

  gm->stageEndClear = true;
  struct Step {
    int count;
    int image;
    float scaleY;
    bool arrowShown;
  };
  // Frames of the goal's own count: the opening, then the loop from image 7.
  const std::vector<Step> steps = {{0, 0, 1, false},   {3, 0, 1, false},   {4, 1, 1, false},  {8, 2, 1, false},
                                   {12, 3, 1, false},  {15, 3, 1, false},  {16, 6, 360, true}, {19, 6, 360, true},
                                   {20, 7, 360, true}, {30, 4, 360, true}, {40, 5, 360, true}, {50, 6, 360, true},
                                   {60, 7, 360, true}, {70, 4, 360, true}};
  int done = 0;
  for (const Step& s : steps) {
    // Count 0 is seen after the first frame, so count n needs n + 1 frames in all, less those
    // already run. Going from 4 to 8 takes 9 - 5 = 4 frames.
    Frame(s.count + 1 - done);
    done = s.count + 1;
    SCOPED_TRACE(s.count);
    EXPECT_EQ(ReturnImage(goal), s.image);
    EXPECT_EQ(goal.gameObject().transform.scaleY, s.scaleY);
    EXPECT_EQ(goal.gameObject().transform.scaleX, 1.0f);
    EXPECT_EQ(back->stageEndReturnFlag, s.arrowShown);
    EXPECT_EQ(back->sprite->sprite != eng::NO_IMAGE, s.arrowShown);
  }
  EXPECT_EQ(PlayedCount("EndReturnSE"), 1);
  EXPECT_EQ(goal.sprite->color, (eng::Color{255, 255, 255, 128}));
  EXPECT_FALSE(goal.UnderBlockBreak);
  EXPECT_EQ(goal.posY(), FLOOR_TOP);
}

TEST_F(GoalTest, AFloorBrokenBeforehandOpensTheBeamLongAndNarrowThenWidensInFourSteps) {
  GoalManager& goal = FinalGoal();
  BreakBlockUnderGoal();
  Frame(20);
  EXPECT_EQ(goal.count, 0) << "nothing until the stage is won";
  gm->stageEndClear = true;
  Frame();
  EXPECT_TRUE(goal.UnderBlockBreak);
  // The position drops from -256 to -616 while the extents shift the other way: -616 + 361 = -255
  // and -616 + 360 = -256. The strip that can be touched therefore stays on the old floor line,
  // and only the drawn beam reaches lower.
  EXPECT_EQ(goal.posY(), FLOOR_TOP - 360.0f);
  EXPECT_EQ(goal.HITSPACE_UP, 361.0f);
  EXPECT_EQ(goal.HITSPACE_DOWN, -360.0f);
  EXPECT_EQ(goal.HITSPACE_LEFT, 10.0f) << "the probe's width is given back";
  EXPECT_EQ(goal.gameObject().transform.scaleY, 720.0f);
  EXPECT_EQ(goal.gameObject().transform.scaleX, 0.2f);
  // The counter jumps past the opening's 16 frames, so the arrow and the loop are there on the
  // first frame after the win.
  EXPECT_EQ(goal.count, 31);
  EXPECT_TRUE(back->stageEndReturnFlag);
  EXPECT_EQ(ReturnImage(goal), 7) << "straight into the loop";

  std::vector<int> widenedAt;
  std::vector<int> imagesShown;
  float last = goal.gameObject().transform.scaleX;
  for (int i = 0; i < 60; ++i) {
    // The count is read before the step because the step advances it, so the list holds the counts
    // on which the width changed. Four changes take it from 0.2 to full width.
    const int count = goal.count;
    Frame();
    if (goal.gameObject().transform.scaleX != last) widenedAt.push_back(count);
    last = goal.gameObject().transform.scaleX;
    imagesShown.push_back(ReturnImage(goal));
  }
  EXPECT_EQ(widenedAt, (std::vector<int>{32, 36, 40, 44}));
  EXPECT_EQ(goal.gameObject().transform.scaleX, 1.0f);
  for (int image : imagesShown) EXPECT_GE(image, 4) << "images 0 to 3 and the opening's 6 are skipped";
  EXPECT_EQ(PlayedCount("EndReturnSE"), 1);
  // The gap is still there on each of these frames, so lengthening again would have moved the goal
  // down by another 360.
  EXPECT_EQ(goal.posY(), FLOOR_TOP - 360.0f) << "lengthened once";
}

TEST_F(GoalTest, AFloorBrokenAfterTheOpeningLengthensTheBeamAtFullWidthWithoutSound) {
  GoalManager& goal = FinalGoal();
  gm->stageEndClear = true;
  Frame(50);
  ASSERT_EQ(PlayedCount("EndReturnSE"), 1);
  BreakBlockUnderGoal();
  Frame();
  // The count goes back from 50 to 31, yet the width stays at 1 and the sound is not repeated,
  // unlike a beam that opens over a gap.
  EXPECT_EQ(goal.count, 31);
  EXPECT_EQ(goal.gameObject().transform.scaleX, 1.0f);
  EXPECT_EQ(goal.gameObject().transform.scaleY, 720.0f);
  EXPECT_EQ(goal.posY(), FLOOR_TOP - 360.0f);
  EXPECT_EQ(PlayedCount("EndReturnSE"), 1);
  // The open loop goes on from its own counter.
  const int before = goal.spritesReturnEndStageNum;
  Frame(10);
  // Ten frames move the loop on by one image, as in an undisturbed run, so the reset of count does
  // not restart it.
  EXPECT_EQ(goal.spritesReturnEndStageNum, before + 1);
}

TEST_F(GoalTest, TheGoalsThatLeadOnGlowWithANewImageEveryFortyFiveFrames) {
  struct Case {
    int stage;
    SUB_TYPE subType;
    const char* set;
  };
  for (const Case& c : {Case{13, SUB_TYPE::GOAL_NEXT_SECOND_STAGE, "goal.spritesNextSecondStage"},
                        Case{20, SUB_TYPE::GOAL_NEXT_END_STAGE, "goal.spritesNextEndStage"}}) {
    SCOPED_TRACE(c.stage);
    GameManager::stageNo = c.stage;
    GoalManager& goal = Place<GoalManager>("goalTemplate", TYPE::GOAL, 300.0f, -300.0f, c.subType);
    std::vector<int> images;
    // Images change on frames 0, 45, 90, 135 and 180, and the last one shows the loop going on
    // from 2 to 0 and 1. Checking again at 44, 89 and so on proves that each image holds for its
    // full 45 frames.
    for (int i = 0; i < 181; ++i) {
      Frame();
      if (i % 45 == 0) images.push_back(ImageIndex(c.set, goal.sprite));
      if (i % 45 == 44) {
        EXPECT_EQ(ImageIndex(c.set, goal.sprite), images.back());
      }
    }
    EXPECT_EQ(images, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(goal.gameObject().transform.scaleY, 2.0f);
    GameManager::pause = true;
    Frame(100);
    GameManager::pause = false;
    // The 100 paused frames add nothing to the 181 that were counted before.
    EXPECT_EQ(goal.count, 181);
    // The goal is destroyed and flushed so that only the next case's goal is stepped.
    world.Destroy(goal.gameObject());
    world.FlushDestroyed();
  }
}

TEST_F(GoalTest, AGoalOfAnyOtherStageDoesNothingOfItsOwn) {
  GameManager::stageNo = 5;
  GoalManager& goal = Place<GoalManager>("goalTemplate", TYPE::GOAL, 300.0f, -300.0f, SUB_TYPE::GOAL_NORMAL);
  const eng::ImageId image = goal.sprite->sprite;
  Frame(100);
  // Even the counter stands still, so the goal's step ends before it reaches any of the glowing or
  // opening work.
  EXPECT_EQ(goal.count, 0);
  EXPECT_EQ(goal.sprite->sprite, image);
  EXPECT_EQ(goal.gameObject().transform.scaleY, 1.0f);
}

}  // namespace
}  // namespace endtest
