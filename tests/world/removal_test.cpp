// The removal routine's bookkeeping.
#include <gtest/gtest.h>

#include "world_fixture.hpp"

using namespace worldtest;

namespace {

// Places objects on the fixture's stage, removes them with Common::DestroyProcess and reads back
// what the registry and the grid still hold. The second argument is the caller's idea of the
// object's position in its kind's list, -1 for none; the third decides whether its cells are
// cleared. A removed object is only marked until world.Step(), so the tests read it through its
// old pointer before any step.
class Removal : public WorldFixture {
 protected:
  // Centres lie 32 apart from x = 16, so box 2 sits at 80. On a fresh stage box i takes slot i and
  // list position i.
  std::vector<BoxManager*> FiveBoxes() {
    std::vector<BoxManager*> boxes;
    for (int i = 0; i < 5; ++i) boxes.push_back(&Box(16.0f + 32.0f * static_cast<float>(i), -16.0f));
    return boxes;
  }
};

TEST_F(Removal, TakesTheObjectOutOfGridListArrayAndCount) {
  auto boxes = FiveBoxes();
  Common::DestroyProcess(boxes[2], -1, true);
  EXPECT_EQ(gm->boxManagerList, (std::vector<BoxManager*>{boxes[0], boxes[1], boxes[3], boxes[4]}));
  EXPECT_EQ(gm->boxManager[2], nullptr);
  EXPECT_EQ(gm->boxNum, 4);
  EXPECT_FALSE(Util::CheckHitMB_Object(boxes[2], -1));
  EXPECT_TRUE(boxes[2]->gameObject().destroyPending());
  EXPECT_EQ(boxes[2]->posX(), 80.0f);  // still readable this frame
  world.Step();
  EXPECT_EQ(world.Find("box"), &boxes[0]->gameObject());
}

TEST_F(Removal, ASecondRemovalDoesNothing) {
  auto boxes = FiveBoxes();
  Common::DestroyProcess(boxes[1], 1, true);
  // A new box takes the freed slot and the same place on the grid.
  BoxManager& next = Box(48.0f, -16.0f);
  // The new box joined the end of the list, which leaves boxes[2] at position 1. A repeat that
  // went by slot 1, position 1 or the cells alone would hit a live box.
  ASSERT_EQ(next.index, 1);
  Common::DestroyProcess(boxes[1], 1, true);
  EXPECT_EQ(gm->boxManager[1], &next);
  EXPECT_EQ(gm->boxNum, 5);
  EXPECT_EQ(gm->boxManagerList.size(), 5u);
  EXPECT_EQ(gm->boxManagerList[1], boxes[2]);
  EXPECT_EQ(Cell(gm->mapPassObject, 48.0f, -16.0f), next.ID);
}

TEST_F(Removal, AStaleListIndexIsNotTrusted) {
  auto boxes = FiveBoxes();
  Common::DestroyProcess(boxes[0], 0, true);
  // The caller still thinks box 3 is at position 3; it is now at 2.
  Common::DestroyProcess(boxes[3], 3, true);
  // After the first removal position 3 held boxes[4], so going by the index alone would have
  // dropped the wrong box.
  EXPECT_EQ(gm->boxManagerList, (std::vector<BoxManager*>{boxes[1], boxes[2], boxes[4]}));
  EXPECT_EQ(gm->boxNum, 3);
  // Out of range too.
  Common::DestroyProcess(boxes[4], 99, true);
  EXPECT_EQ(gm->boxManagerList, (std::vector<BoxManager*>{boxes[1], boxes[2]}));
}

TEST_F(Removal, LayersClearedByKind) {
  BlockManager& kept = Block(16.0f, -16.0f);
  // With false as the third argument the cells keep the block's ID although the block no longer
  // counts.
  Common::DestroyProcess(&kept, -1, false);
  EXPECT_EQ(Cell(gm->mapPassFix, 16.0f, -16.0f), kept.ID);
  EXPECT_EQ(gm->blockNum, 0);

  // A passable landing floor sits on BObj; both layers are cleared.
  auto& floor = Place<LandingFloorManager>("landingFloor", TYPE::LANDING_FLOOR, 100.0f, -100.0f);
  Util::UpdateMapPassMBclear_Fix(&floor);
  Util::UpdateMapPassMB_BObj(&floor, -1);
  Common::DestroyProcess(&floor, -1, true);
  EXPECT_FALSE(Util::CheckHitMB_Fix(&floor, -1));
  EXPECT_FALSE(Util::CheckHitMB_BObj(&floor, -1));
  EXPECT_EQ(gm->landingFloorNum, 0);

  // A stage item has no layer: cells written under it stay.
  auto& item = Place<StageItemManager>("stageItem", TYPE::STAGE_ITEM, 200.0f, -100.0f);
  Util::UpdateMapPassRange_BObj(200.0f, -100.0f, 200.0f, -100.0f, 77);
  Common::DestroyProcess(&item, -1, true);
  EXPECT_EQ(Cell(gm->mapPassBObj, 200.0f, -100.0f), 77);
  EXPECT_EQ(gm->stageItemNum, 0);
}

TEST_F(Removal, GoalBeamsAndUnregisteredRecords) {
  auto& goal = Place<GoalManager>("goal", TYPE::GOAL, 100.0f, -100.0f);
  Box(200.0f, -100.0f);
  Common::DestroyProcess(&goal, -1, true);
  EXPECT_EQ(gm->goalManager, nullptr);
  EXPECT_FALSE(Util::CheckHitMB_BObj(&goal, -1));
  EXPECT_EQ(gm->boxNum, 1);

  // IdBaseOf has no base for this type, so the beam's ID is -1; it is still listed and counted.
  auto& beam = Place<LaserLittleBulletManager>("laserLittleBullet", TYPE::ENEMY_ATTACK, 300.0f, -100.0f,
                                               SUB_TYPE::ENEMY_ATTACK_LASER_LITTLE_BULLET);
  EXPECT_EQ(gm->laserLittleBulletNum, 1);
  Common::DestroyProcess(&beam, 0, true);
  EXPECT_EQ(gm->laserLittleBulletNum, 0);
  EXPECT_TRUE(gm->laserLittleBulletManagerList.empty());

  // Never placed: index -1 touches no slot.
  BoxManager& loose = *world.Instantiate("box").GetComponent<BoxManager>();
  // Set by hand because Instantiate bypasses Place. The count of 1 checked below belongs to the
  // box placed earlier.
  loose.type = TYPE::BOX;
  Common::DestroyProcess(&loose, -1, true);
  EXPECT_EQ(gm->boxNum, 1);
  EXPECT_TRUE(loose.gameObject().destroyPending());
}

}  // namespace
