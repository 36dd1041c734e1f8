// ID-list order, the lookup of IDs, and the float collision tests and sorts.
#include <gtest/gtest.h>

#include "world_fixture.hpp"

using namespace worldtest;

namespace {

class Queries : public WorldFixture {};

TEST_F(Queries, IdListsComeInFirstMetOrder) {
  // Two blocks side by side, the left one placed later: the top row is read left to right.
  BlockManager& right = Block(48.0f, -16.0f);
  BlockManager& left = Block(16.0f, -16.0f);
  EXPECT_EQ(Util::GetHitRangeIDList_Fix(0.0f, 0.0f, 63.0f, -31.0f, -1), (Util::IDList{left.ID, right.ID}));

  // Within one cell layers go Fix, Object, Trap, BObj, BFloor, Player; an earlier row wins.
  Util::UpdateMapPassRange_BFloor(100.0f, -100.0f, 110.0f, -110.0f, 600);
  Util::UpdateMapPassRange_Object(100.0f, -100.0f, 110.0f, -110.0f, 300);
  Util::UpdateMapPassRange_Trap(105.0f, -90.0f, 105.0f, -90.0f, 500);
  Util::UpdateMapPassRange_Fix(102.0f, -100.0f, 102.0f, -100.0f, 7);
  EXPECT_EQ(Util::GetHitRangeIDList_FixObjectTrapBFloor(90.0f, -80.0f, 120.0f, -120.0f, -1),
            (Util::IDList{500, 300, 600, 7}));
  EXPECT_EQ(Util::GetHitRangeIDList_FixObjectTrapBFloor(90.0f, -80.0f, 120.0f, -120.0f, 300),
            (Util::IDList{500, 600, 7}));
  EXPECT_EQ(Util::GetHitRangeIDList_ObjectBObj(90.0f, -80.0f, 120.0f, -120.0f, -1), Util::IDList{300});
}

TEST_F(Queries, OwnIdIsIgnoredOnlyWhenAsked) {
  BoxManager& box = Box(200.0f, -200.0f);
  EXPECT_FALSE(Util::CheckHitMB_Object(&box, box.ID));
  EXPECT_TRUE(Util::CheckHitMB_Object(&box, -1));
  // At the left edge of the grid the strip beyond it is outside and free.
  BoxManager& edge = Box(-304.0f, -100.0f);
  EXPECT_FALSE(Util::CheckHitMBdir_FixObjectBFloorPlayer(&edge, -1.0f, -1));
}

TEST_F(Queries, StripTestsSeeFloatingFloorsOnlyWhenTheyReadBFloor) {
  BoxManager& box = Box(100.0f, -100.0f);
  Place<FloatFloorManager>("floatFloor", TYPE::FLOAT_FLOOR, 100.0f, -132.0f);
  EXPECT_FALSE(Util::CheckHitMBdir_FixObjectPlayer(&box, 0.0f, -1));
  EXPECT_TRUE(Util::CheckHitMBdir_FixObjectBFloorPlayer(&box, 0.0f, -1));
}

TEST_F(Queries, IdsResolveToTheirObjects) {
  // A treasure box in slot 50, the goal and the player; an ID of no kind resolves to nothing.
  for (int i = 0; i < 50; ++i) Place<TreasureBoxManager>("treasureBox", TYPE::TREASURE_BOX, 500.0f, 200.0f);
  auto& treasure = Place<TreasureBoxManager>("treasureBox", TYPE::TREASURE_BOX, 100.0f, -100.0f);
  ASSERT_EQ(treasure.ID, 2450);
  auto& goal = Place<GoalManager>("goal", TYPE::GOAL, 200.0f, -100.0f);
  PlayerManager& player = Player(300.0f, -100.0f);
  BlockManager& block = Block(400.0f, -100.0f);
  Util::UpdateMapPassRange_BObj(450.0f, -100.0f, 450.0f, -100.0f, 2550);
  Util::UpdateMapPassRange_BObj(460.0f, -100.0f, 460.0f, -100.0f, 9850);
  Util::UpdateMapPassRange_BObj(470.0f, -100.0f, 470.0f, -100.0f, 9901);
  // A left-behind cell whose slot is empty hands out nothing.
  Util::UpdateMapPassRange_Fix(480.0f, -100.0f, 480.0f, -100.0f, block.ID + 1);

  const Util::ObjectList all =
      Util::GetHitRangeObjectList_FixObjectTrapBObjBFloorPlayer(0.0f, 0.0f, 600.0f, -200.0f, -1);
  const Util::ObjectList expected = {&treasure, &goal, &player, &block, &goal, &player};
  EXPECT_EQ(all, expected);
}

TEST_F(Queries, PointObjectPrefersFix) {
  BlockManager& block = Block(100.0f, -100.0f);
  BoxManager& box = Box(100.0f, -100.0f);
  EXPECT_EQ(Util::GetHitPointObject_FixObject(100.0f, -100.0f, -1), &block);
  EXPECT_EQ(Util::GetHitPointObject_Object(100.0f, -100.0f, -1), &box);
  EXPECT_EQ(Util::GetHitPointObject_Fix(300.0f, -100.0f, -1), nullptr);
}

TEST_F(Queries, FourCornersReadOnlyTheCorners) {
  Util::UpdateMapPassRange_Fix(50.0f, -50.0f, 50.0f, -50.0f, 3);
  EXPECT_FALSE(Util::CheckHitRangeFourCorners_Fix(40.0f, -40.0f, 60.0f, -60.0f, -1));
  EXPECT_TRUE(Util::CheckHitRangeFourCorners_Fix(40.0f, -40.0f, 50.0f, -50.0f, -1));
  EXPECT_TRUE(Util::CheckHitRangeFourCorners_FixObject(50.0f, -40.0f, 60.0f, -50.0f, -1));
  EXPECT_FALSE(Util::CheckHitRangeFourCorners_Player(40.0f, -40.0f, 50.0f, -50.0f, -1));
}

class Collision : public WorldFixture {};

TEST_F(Collision, OverlapIsStrict) {
  BoxManager& a = Box(16.0f, -16.0f);
  BoxManager& b = Box(48.0f, -16.0f);
  EXPECT_FALSE(Util::CheckHitCol_MBtoMB(&a, &b));
  b.SetPosition(47.9f, -16.0f, 0.0f);
  EXPECT_TRUE(Util::CheckHitCol_MBtoMB(&a, &b));

  auto& item = Place<StageItemManager>("stageItem", TYPE::STAGE_ITEM, 200.0f, -100.0f);
  EXPECT_FALSE(Util::CheckHitCol_RangeToStageItem(216.0f, -90.0f, 240.0f, -110.0f, nullptr));  // edge only
  EXPECT_TRUE(Util::CheckHitCol_RangeToStageItem(215.0f, -90.0f, 240.0f, -110.0f, nullptr));
  EXPECT_FALSE(Util::CheckHitCol_RangeToStageItem(215.0f, -90.0f, 240.0f, -110.0f, &item));
}

TEST_F(Collision, KindsAndSingleReferences) {
  PlayerManager& player = Player(100.0f, -100.0f);
  auto& item = Place<StageItemManager>("stageItem", TYPE::STAGE_ITEM, 110.0f, -100.0f);
  EXPECT_FALSE(Util::CheckHitCol_MBtoPlayer(&player, &player));
  EXPECT_TRUE(Util::CheckHitCol_MBtoPlayer(&item, nullptr));
  EXPECT_FALSE(Util::CheckHitCol_MBtoGoal(&player, nullptr));  // no goal in this stage
  EXPECT_FALSE(Util::CheckHitCol_MBtoBox(&player, nullptr));
  Box(120.0f, -100.0f);
  EXPECT_TRUE(Util::CheckHitCol_MBtoBox(&player, nullptr));
  EXPECT_TRUE(Util::CheckHitCol_RangeToBlockBoxPlayer(90.0f, -90.0f, 95.0f, -95.0f, nullptr));
  EXPECT_FALSE(Util::CheckHitCol_RangeToBlockBox(90.0f, -90.0f, 95.0f, -95.0f, nullptr));
}

struct SortCase {
  float dir;
  std::vector<float> xs, ys;     // positions of 32 x 32 boxes, in list order
  std::vector<int> expected;     // indexes into the input, in sorted order
};

TEST_F(Collision, SortsFollowTheExchangeProcedure) {
  const SortCase cases[] = {
      {1.0f, {84, 148, 116}, {0, 0, 0}, {1, 2, 0}},           // right edges 100, 164, 132
      {0.0f, {0, 0, 0}, {-48, -80, -16}, {1, 0, 2}},          // bottom edges -64, -96, -32
      {-1.0f, {50, 10, 30}, {0, 0, 0}, {1, 2, 0}},
      {2.0f, {0, 0, 0}, {10, 30, 20}, {1, 2, 0}},
      {5.0f, {50, 10, 30}, {0, 0, 0}, {0, 1, 2}},             // not a direction: unchanged
      // Equal keys: the exchange sort carries element 0 past its equal (index 1) via index 2.
      {1.0f, {10, 10, 20}, {0, 0, 0}, {2, 1, 0}},
      {1.0f, {}, {}, {}},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.dir);
    std::vector<BoxManager*> boxes;
    Util::ObjectList list;
    for (size_t i = 0; i < c.xs.size(); ++i) {
      boxes.push_back(&Box(c.xs[i], c.ys[i]));
      list.push_back(boxes.back());
    }
    Util::ObjectList& sorted = Util::SortListDir(list, c.dir);
    EXPECT_EQ(&sorted, &list);
    ASSERT_EQ(list.size(), c.expected.size());
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i], boxes[static_cast<size_t>(c.expected[i])]) << i;
  }
}

}  // namespace
