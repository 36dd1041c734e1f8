// The ordered step: its order, its walks, its guards and the pause.
#include <string>
#include <vector>

#include "scene_fixture.hpp"

namespace scenetest {
namespace {

// A registry with hand-placed records, stepped outside any frame.
class StepTest : public SceneFixture {
 protected:
  void SetUp() override {
    // The stage builder builds nothing: each test places what it needs.
    scene::stageStepHooks().drawMap = [](GameManager&) {};
    StartStage(3);
  }

  template <class T>
  T& Add(std::vector<T*>& list, int32_t id) {
    T& t = world().Create("record").AddComponent<T>();
    t.ID = id;
    list.push_back(&t);
    return t;
  }
  template <class T, size_t N>
  T& AddSlot(std::array<T*, N>& slots, size_t slot, int32_t& num) {
    T& t = world().Create("record").AddComponent<T>();
    t.ID = static_cast<int32_t>(slot);
    slots[slot] = &t;
    ++num;
    return t;
  }

  std::vector<std::string> log;
};

TEST_F(StepTest, RowsRunInTheirFixedOrder) {
  GameManager& g = gm();
  Add(g.keyBoxManagerList, 1);
  Add(g.dirLeftFloorManagerList, 1);
  Add(g.dirRightFloorManagerList, 1);
  AddSlot(g.transformBoxManager, 0, g.transformBoxNum);
  AddSlot(g.punchingBoxManager, 0, g.punchingBoxNum);
  g.playerManager = &world().Create("player").AddComponent<PlayerManager>();
  Add(g.collapseFloorManagerList, 1);
  Add(g.multiSwitchManagerList, 1);
  Add(g.multiSwitchDoorManagerList, 1);
  Add(g.boxManagerList, 1).onGround = true;
  Add(g.dynamiteSwitchManagerList, 1);
  AddSlot(g.dynamiteManager, 0, g.dynamiteNum);
  Add(g.laserLittleBatteryManagerList, 1);
  Add(g.laserLittleBulletManagerList, 1);
  Add(g.laserBigBatteryManagerList, 1);
  Add(g.laserBigBulletManagerList, 1);
  g.finishPreload = false;

  scene::StageStepHooks& h = scene::stageStepHooks();
  auto note = [this](const char* row) { return [this, row](auto&&...) { log.push_back(row); }; };
  h.preloadDebris = note("preload");
  h.keyBoxCalc = note("keyBox");
  h.dirLeftFloorCalc = note("dirLeft");
  h.dirRightFloorCalc = note("dirRight");
  h.transformBoxCalc = note("transformBox");
  h.punchingBoxCalc = note("punchingBox");
  h.playerCalc = note("player");
  h.collapseFloorCalc = note("collapseFloor");
  h.multiSwitchCalc = note("multiSwitch");
  h.multiSwitchDoorCalc = note("multiSwitchDoor");
  h.vaseCalc = note("vase");
  h.dynamiteSwitchCalc = note("dynamiteSwitch");
  h.dynamiteCalc = note("dynamite");
  h.laserLittleBatteryCalc = note("laserLittleBattery");
  h.laserLittleBulletCalc = note("laserLittleBullet");
  h.laserLiftCalc = note("laserLift");
  h.initLiftCalc = note("initLift");
  h.liftCalc = note("lift");
  h.laserBigBatteryCalc = note("laserBigBattery");
  h.laserBigBulletCalc = note("laserBigBullet");

  g.roopCount = 0;
  g.SceneUpdate();
  const std::vector<std::string> expected = {
      "preload",         "keyBox",        "dirLeft",        "dirRight",  "transformBox",
      "punchingBox",     "player",        "collapseFloor",  "multiSwitch", "multiSwitchDoor",
      "vase",            "dynamiteSwitch", "dynamite",      "laserLittleBattery", "laserLittleBullet",
      "laserLift",       "initLift",      "lift",           "laserBigBattery", "laserBigBullet"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(g.roopCount, 1);
}

TEST_F(StepTest, BackwardWalksSurviveEachStepRemovingItself) {
  GameManager& g = gm();
  for (int32_t id = 1; id <= 4; ++id) Add(g.keyBoxManagerList, id);
  std::vector<int32_t> seen;
  scene::stageStepHooks().keyBoxCalc = [&](KeyBoxManager& kb, int32_t index) {
    seen.push_back(kb.ID);
    EXPECT_EQ(g.keyBoxManagerList[static_cast<size_t>(index)], &kb);
    if (kb.ID % 2 == 0) g.keyBoxManagerList.erase(g.keyBoxManagerList.begin() + index);
  };
  g.SceneUpdate();
  EXPECT_EQ(seen, (std::vector<int32_t>{4, 3, 2, 1}));
  ASSERT_EQ(g.keyBoxManagerList.size(), 2u);
}

TEST_F(StepTest, ABackwardStepRemovingMoreThanItselfSkipsThePassedIndexes) {
  GameManager& g = gm();
  for (int32_t id = 1; id <= 4; ++id) Add(g.collapseFloorManagerList, id);
  std::vector<int32_t> seen;
  scene::stageStepHooks().collapseFloorCalc = [&](CollapseFloorManager& f, int32_t index) {
    seen.push_back(f.ID);
    if (f.ID == 4) g.collapseFloorManagerList.resize(1);  // takes 2, 3 and itself
    (void)index;
  };
  g.SceneUpdate();
  EXPECT_EQ(seen, (std::vector<int32_t>{4, 1}));
}

TEST_F(StepTest, SlotWalksVisitOccupiedSlotsInOrderOnlyWhileTheKindHasObjects) {
  GameManager& g = gm();
  AddSlot(g.punchingBoxManager, 7, g.punchingBoxNum);
  AddSlot(g.punchingBoxManager, 2, g.punchingBoxNum);
  std::vector<int32_t> seen;
  scene::stageStepHooks().punchingBoxCalc = [&](PunchingBoxManager& p) { seen.push_back(p.ID); };
  g.SceneUpdate();
  EXPECT_EQ(seen, (std::vector<int32_t>{2, 7}));
  // The count, not the slots, guards the walk.
  seen.clear();
  g.punchingBoxNum = 0;
  g.SceneUpdate();
  EXPECT_TRUE(seen.empty());
}

TEST_F(StepTest, DebrisPreloadsOnEvenFramesWhileDynamiteRemainsUntilFinished) {
  GameManager& g = gm();
  std::vector<int32_t> calls;
  scene::stageStepHooks().preloadDebris = [&](GameManager& gmRef) {
    calls.push_back(gmRef.roopCount);
    if (calls.size() == 3) gmRef.finishPreload = true;
  };
  g.roopCount = 0;
  for (int i = 0; i < 4; ++i) g.SceneUpdate();
  EXPECT_TRUE(calls.empty()) << "no dynamite, no preloading";
  g.dynamiteNum = 1;
  g.roopCount = 0;
  for (int i = 0; i < 12; ++i) g.SceneUpdate();
  EXPECT_EQ(calls, (std::vector<int32_t>{0, 2, 4}));
}

TEST_F(StepTest, PauseFreezesTheWholeStepAndTheKeys) {
  GameManager& g = gm();
  int playerSteps = 0;
  g.playerManager = &world().Create("player").AddComponent<PlayerManager>();
  scene::stageStepHooks().playerCalc = [&](PlayerManager&) { ++playerSteps; };
  KeyDown(eng::Key::Space);
  Frame();
  ASSERT_EQ(g.pushJumpCount, 1);
  const int32_t frames = g.roopCount;
  const int steps = playerSteps;

  g.PushPause();
  EXPECT_FALSE(g.pushJump) << "the pause lets go of every input";
  KeyUp(eng::Key::Space);
  Frame();
  KeyDown(eng::Key::Z);
  Frame(5);
  KeyDown(eng::Key::R);
  Frame(3);
  EXPECT_EQ(g.roopCount, frames);
  EXPECT_EQ(playerSteps, steps);
  EXPECT_FALSE(g.pushPunch);
  EXPECT_EQ(g.pushJumpCount, 1) << "counters stay where they were";
  EXPECT_EQ(Loads("GameMainScene"), 0) << "R does nothing while paused";
  KeyUp(eng::Key::R);
  Frame();

  g.ClosePause();
  Frame();
  EXPECT_EQ(g.roopCount, frames + 1);
  EXPECT_EQ(g.pushJumpCount, 0);
  EXPECT_EQ(playerSteps, steps + 1);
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
  g.playerManager = &world().Create("player").AddComponent<PlayerManager>();
  g.playerManager->SetPosition(100.0f, -199.0f, 0.0f);
  g.AdjustStagePlayLandingSE();
  EXPECT_FALSE(a.playLandingSE);
  g.playerManager->SetPosition(100.0f, -200.0f, 0.0f);
  g.AdjustStagePlayLandingSE();
  EXPECT_TRUE(a.playLandingSE);
  EXPECT_TRUE(b.playLandingSE);
}

}  // namespace
}  // namespace scenetest
