// The ordered step: its walks, its guards and the pause.
#include <string>
#include <vector>

#include "scene/stage_walks.hpp"
#include "scene_fixture.hpp"

namespace scenetest {
namespace {

// The walks' own rules, on plain lists: a backward step may remove itself, or more.
struct Item {
  int32_t id;
};

TEST(StageWalks, BackwardWalksSurviveEachStepRemovingItself) {
  std::vector<Item> items = {{1}, {2}, {3}, {4}};
  std::vector<Item*> list;
  for (Item& i : items) list.push_back(&i);
  std::vector<int32_t> seen;
  scene::WalkLastToFirst(list, [&](Item& item, int32_t index) {
    seen.push_back(item.id);
    EXPECT_EQ(list[static_cast<size_t>(index)], &item);
    if (item.id % 2 == 0) list.erase(list.begin() + index);
  });
  EXPECT_EQ(seen, (std::vector<int32_t>{4, 3, 2, 1}));
  EXPECT_EQ(list.size(), 2u);
}

TEST(StageWalks, ABackwardStepRemovingMoreThanItselfSkipsThePassedIndexes) {
  std::vector<Item> items = {{1}, {2}, {3}, {4}};
  std::vector<Item*> list;
  for (Item& i : items) list.push_back(&i);
  std::vector<int32_t> seen;
  scene::WalkLastToFirst(list, [&](Item& item, int32_t) {
    seen.push_back(item.id);
    if (item.id == 4) list.resize(1);  // takes 2, 3 and itself
  });
  EXPECT_EQ(seen, (std::vector<int32_t>{4, 1}));
}

TEST(StageWalks, SlotWalksVisitOccupiedSlotsInOrderOnlyWhileTheKindHasObjects) {
  Item two{2}, seven{7};
  std::array<Item*, 10> slots{};
  slots[7] = &seven;
  slots[2] = &two;
  std::vector<int32_t> seen;
  scene::WalkSlots(slots, 2, [&](Item& item) { seen.push_back(item.id); });
  EXPECT_EQ(seen, (std::vector<int32_t>{2, 7}));
  // The count, not the slots, guards the walk.
  seen.clear();
  scene::WalkSlots(slots, 0, [&](Item& item) { seen.push_back(item.id); });
  EXPECT_TRUE(seen.empty());
}

// A registry with hand-placed records, stepped outside any frame.
class StepTest : public SceneFixture {
 protected:
  void SetUp() override {
    // The stage builder builds nothing: each test places what it needs.
    options.buildStage = [](GameManager&) {};
    StartStage(3);
  }

  template <class T>
  T& Add(std::vector<T*>& list, int32_t id) {
    T& t = world().Create("record").AddComponent<T>();
    t.ID = id;
    list.push_back(&t);
    return t;
  }
};

TEST_F(StepTest, PauseFreezesTheWholeStepAndTheKeys) {
  // A player standing on a floor: its walk shows whether the step ran.
  std::vector<int32_t> cells(12 * 20, 0);
  for (int c = 0; c < 20; ++c) cells[static_cast<size_t>(10 * 20 + c)] = 1;
  cells[9 * 20 + 5] = 9999;
  options.buildStage = {};
  options.layout = cells;
  StartStage(3);
  GameManager& g = gm();
  ASSERT_NE(g.playerManager, nullptr);
  KeyDown(eng::Key::Space);
  Frame();
  ASSERT_EQ(g.pushJumpCount, 1);
  KeyUp(eng::Key::Space);
  Frame(30);
  const int32_t frames = g.roopCount;

  g.PushPause();
  KeyDown(eng::Key::Right);
  const float x = g.playerManager->posX();
  Frame(5);
  KeyDown(eng::Key::R);
  Frame(3);
  EXPECT_EQ(g.roopCount, frames);
  EXPECT_EQ(g.playerManager->posX(), x) << "the player does not walk while paused";
  EXPECT_FALSE(g.pushRight);
  EXPECT_EQ(Loads("GameMainScene"), 0) << "R does nothing while paused";
  KeyUp(eng::Key::R);
  Frame();

  g.ClosePause();
  Frame(3);
  EXPECT_EQ(g.roopCount, frames + 3);
  EXPECT_GT(g.playerManager->posX(), x) << "the held key walks again";
}

TEST_F(StepTest, MoveStepRemovesObjectsThatFellBelowTheStageWithoutSkippingOthers) {
  GameManager& g = gm();
  // Two boxes far below the stage and one resting in between: the fallen ones leave their list.
  for (int32_t id = 1; id <= 3; ++id) {
    BoxManager& b = Add(g.boxManagerList, g.BOX_ID_BASE + id);
    b.type = ManagerBase::TYPE::BOX;
    b.index = id - 1;
    g.boxManager[static_cast<size_t>(id - 1)] = &b;
    b.SetPosition(16.0f + 32.0f * static_cast<float>(id), id == 2 ? -200.0f : -5000.0f, 0.0f);
    b.onGround = id == 2;
    b.gravity = 0.3f;
    g.boxNum++;
  }
  for (int i = 0; i < 3; ++i) g.ObjectMoveCalc();
  ASSERT_EQ(g.boxManagerList.size(), 1u);
  EXPECT_EQ(g.boxManagerList[0]->ID, g.BOX_ID_BASE + 2);
  EXPECT_EQ(g.boxNum, 1);
}

TEST_F(StepTest, StageElevenBringsTheKeyBoxLandingSoundBackOnceThePlayerIsLowEnough) {
  GameManager::stageNo = 11;
  GameManager& g = gm();
  KeyBoxManager& a = Add(g.keyBoxManagerList, 1);
  KeyBoxManager& b = Add(g.keyBoxManagerList, 2);
  g.keyBoxNum = 2;
  g.AdjustSE();
  ASSERT_FALSE(a.playLandingSE);
  StandInPlayer(g).SetPosition(100.0f, -199.0f, 0.0f);
  g.AdjustStagePlayLandingSE();
  EXPECT_FALSE(a.playLandingSE);
  g.playerManager->SetPosition(100.0f, -200.0f, 0.0f);
  g.AdjustStagePlayLandingSE();
  EXPECT_TRUE(a.playLandingSE);
  EXPECT_TRUE(b.playLandingSE);
}

}  // namespace
}  // namespace scenetest
