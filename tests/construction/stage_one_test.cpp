#include <gtest/gtest.h>

#include <vector>

#include "construction/stage_layouts.hpp"
#include "stage_fixture.hpp"

namespace construction_test {
namespace {

class StageOne : public StageFixture {
 protected:
  // Stage 1 from the compiled-in layouts, as the scene would build it.
  void BuildStageOne() {
    GameManager::stageNo = 1;
    construction::DrawMap(*gm);
  }
};

struct Made {
  int row, col;
  int32_t id;
};

TEST_F(StageOne, NumbersObjectsInWalkOrder) {
  BuildStageOne();
  ASSERT_EQ(gm->blockNum, 33);
  ASSERT_EQ(gm->boxNum, 4);
  const Made blocks[] = {{2, 14, 1}, {2, 15, 2}, {2, 16, 3}, {2, 17, 4}, {3, 14, 5},  {3, 17, 6},
                         {4, 17, 7}, {5, 13, 8}, {6, 9, 12}, {7, 4, 18}, {11, 4, 33}};
  for (const Made& m : blocks) {
    BlockManager* b = gm->blockManager[static_cast<size_t>(m.id - 1)];
    ASSERT_NE(b, nullptr) << m.id;
    EXPECT_EQ(b->ID, m.id);
    EXPECT_EQ(b->index, m.id - 1);
    EXPECT_EQ(b->posX(), CellX(m.col)) << m.id;
    EXPECT_EQ(b->posY(), CellY(m.row)) << m.id;
  }
  const Made boxes[] = {{4, 13, 300}, {4, 14, 301}, {5, 8, 302}, {6, 8, 303}};
  for (const Made& m : boxes) {
    BoxManager* b = gm->boxManager[static_cast<size_t>(m.id - 300)];
    ASSERT_NE(b, nullptr) << m.id;
    EXPECT_EQ(b->ID, m.id);
    EXPECT_EQ(b->posX(), CellX(m.col));
    EXPECT_EQ(b->posY(), CellY(m.row));
  }
  EXPECT_EQ(gm->boxManager[1]->subType, ManagerBase::SUB_TYPE::BOX_VASE_IRON);
  EXPECT_EQ(gm->boxManager[0]->subType, ManagerBase::SUB_TYPE::BOX_VASE);

  // The lists keep the order of the arrays.
  for (size_t i = 0; i < gm->blockManagerList.size(); ++i) EXPECT_EQ(gm->blockManagerList[i], gm->blockManager[i]);
  for (size_t i = 0; i < gm->boxManagerList.size(); ++i) EXPECT_EQ(gm->boxManagerList[i], gm->boxManager[i]);

  // Across kinds, objects come to life in walk order: the goal between the iron vase and
  // block 7, the player after all of rows 0 to 5 and before the vase of row 6.
  ASSERT_NE(gm->goalManager, nullptr);
  ASSERT_NE(gm->playerManager, nullptr);
  const uint64_t goal = gm->goalManager->gameObject().serial();
  const uint64_t player = gm->playerManager->gameObject().serial();
  EXPECT_LT(gm->boxManager[1]->gameObject().serial(), goal);
  EXPECT_LT(goal, gm->blockManager[6]->gameObject().serial());
  EXPECT_LT(gm->blockManager[10]->gameObject().serial(), player);  // block 11, the last of row 5
  EXPECT_LT(gm->boxManager[2]->gameObject().serial(), player);
  EXPECT_LT(player, gm->boxManager[3]->gameObject().serial());
  EXPECT_LT(player, gm->blockManager[11]->gameObject().serial());

  EXPECT_TRUE(gm->stageMap.empty());
  EXPECT_TRUE(gm->stageMapEnd.empty());
}

TEST_F(StageOne, PlayerStartsOnItsCellFacingLeft) {
  BuildStageOne();
  PlayerManager* p = gm->playerManager;
  ASSERT_NE(p, nullptr);
  const float x = CellX(4), y = CellY(6);
  EXPECT_EQ(p->posX(), x);
  EXPECT_EQ(p->posY(), y);
  EXPECT_EQ(p->posZ(), 0.0f);
  EXPECT_EQ(p->type, ManagerBase::TYPE::PLAYER);
  EXPECT_EQ(p->ID, 9999);
  EXPECT_EQ(p->index, 0);
  EXPECT_EQ(p->gm, gm);
  EXPECT_TRUE(p->turn);
  EXPECT_EQ(p->dir, -1.0f);
  ASSERT_NE(p->sprite, nullptr);
  EXPECT_TRUE(p->sprite->flipX);
  // Its settings are those of every start code (GoalAndPlayerCells); its box is 14 x 27 on the Player layer: x - 7 to x + 7, y - 16 to y + 11.
  EXPECT_EQ(IdsAt(x - 7, y + 11), (std::vector<int32_t>{0, 0, 0, 0, 0, 9999}));
  EXPECT_EQ(Util::GetHitPointID_Player(x + 6.5f, y - 15.5f), 9999);
  EXPECT_EQ(Util::GetHitPointID_Player(x + 7, y), 0);
  EXPECT_EQ(Util::GetHitPointID_Player(x - 7.5f, y), 0);
  EXPECT_EQ(Util::GetHitPointID_Player(x, y + 11.5f), 0);
  EXPECT_EQ(Util::GetHitPointID_Player(x, y - 16), 0);
}

TEST_F(StageOne, GoalSitsOnTheBObjLayer) {
  BuildStageOne();
  GoalManager* g = gm->goalManager;
  ASSERT_NE(g, nullptr);
  const float x = CellX(16), y = CellY(4);
  EXPECT_EQ(g->posX(), x);
  EXPECT_EQ(g->posY(), y);
  EXPECT_EQ(g->type, ManagerBase::TYPE::GOAL);
  EXPECT_EQ(g->subType, ManagerBase::SUB_TYPE::GOAL_NORMAL);
  EXPECT_EQ(g->ID, 9800);
  EXPECT_EQ(g->index, 0);
  EXPECT_EQ(g->sprite->sprite, Image("goal.sprites", 0));
  EXPECT_EQ(g->spritesDebrisSet.name(), "goal.spritesDebris");
  EXPECT_EQ(g->breakSE, SoundManager::sounds.breakObjSE);
  // x - 3 to x + 3, y - 16 to y.
  EXPECT_EQ(IdsAt(x - 3, y), (std::vector<int32_t>{0, 0, 0, 9800, 0, 0}));
  EXPECT_EQ(Util::GetHitPointID_BObj(x + 2.5f, y - 15.5f), 9800);
  EXPECT_EQ(Util::GetHitPointID_BObj(x + 3, y - 8), 0);
  EXPECT_EQ(Util::GetHitPointID_BObj(x - 3.5f, y - 8), 0);
  EXPECT_EQ(Util::GetHitPointID_BObj(x, y + 0.5f), 0);
  EXPECT_EQ(Util::GetHitPointID_BObj(x, y - 16), 0);
}

}  // namespace
}  // namespace construction_test
