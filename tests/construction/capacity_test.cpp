#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "stage_fixture.hpp"

namespace construction_test {
namespace {

class Capacity : public StageFixture {
 protected:
  // `count` cells of `code` in walk order on the final map, from row 0, then `rest`.
  static std::vector<Placed> Fill(int count, int32_t code, std::vector<Placed> rest = {}) {
    std::vector<Placed> cells;
    for (int i = 0; i < count; ++i) cells.push_back({i / 120, i % 120, code});
    cells.insert(cells.end(), rest.begin(), rest.end());
    return cells;
  }
  static float X(int i) { return CellX(i % 120); }
  static float Y(int i) { return CellY(i / 120); }
};

TEST_F(Capacity, TheThreeHundredthBlockIsNotMadeButLaterKindsAre) {
  BuildFinal(Fill(301, 1, {{10, 0, 300}, {10, 1, 500}, {10, 2, 600}, {10, 3, 9800}, {10, 4, 9999}}));
  EXPECT_EQ(gm->blockNum, 299);
  EXPECT_EQ(gm->blockManagerList.size(), 299u);
  EXPECT_EQ(gm->blockManager[298]->ID, 299);
  EXPECT_EQ(Util::GetHitPointID_Fix(X(298), Y(298)), 299);
  EXPECT_EQ(Util::GetHitPointID_Fix(X(299), Y(299)), 0);
  EXPECT_EQ(Util::GetHitPointID_Fix(X(300), Y(300)), 0);
  EXPECT_EQ(gm->boxNum, 1);
  EXPECT_EQ(gm->trapNum, 1);
  EXPECT_EQ(gm->floatFloorNum, 1);
  EXPECT_NE(gm->goalManager, nullptr);
  EXPECT_NE(gm->playerManager, nullptr);
}

TEST_F(Capacity, AFullKindEndsItsCell) {
  struct Case {
    const char* what;
    std::vector<Placed> cells;
    int32_t blocks, boxes, traps, floors;
  };
  const Case cases[] = {
      // 298 blocks, then 36: its upper half is the 299th, its lower half is not made.
      {"36 at 298 blocks", Fill(298, 1, {{10, 0, 36}}), 299, 0, 0, 0},
      {"504 at 299 blocks", Fill(299, 1, {{10, 0, 504}}), 299, 0, 1, 0},
      {"630 at 299 blocks", Fill(299, 1, {{10, 0, 630}}), 299, 0, 0, 1},
      {"302 at 199 boxes", Fill(199, 300, {{10, 0, 302}}), 0, 200, 0, 0},
      {"302 at 200 boxes", Fill(200, 300, {{10, 0, 302}}), 0, 200, 0, 0},
      {"505 at 200 boxes", Fill(200, 300, {{10, 0, 505}}), 0, 200, 1, 0},
      {"504 at 100 needles", Fill(100, 500, {{10, 0, 504}}), 0, 0, 100, 0},
      {"634 at 100 floors", Fill(100, 600, {{10, 0, 634}}), 0, 0, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshRegistry();
    BuildFinal(c.cells);
    EXPECT_EQ(gm->blockNum, c.blocks);
    EXPECT_EQ(gm->boxNum, c.boxes);
    EXPECT_EQ(gm->trapNum, c.traps);
    EXPECT_EQ(gm->floatFloorNum, c.floors);
  }
}

TEST_F(Capacity, ThePartOfACellThatFitsIsMade) {
  BuildFinal(Fill(298, 1, {{10, 0, 36}}));
  BlockManager* last = gm->blockManager[298];
  EXPECT_EQ(last->ID, 299);
  EXPECT_EQ(last->HITSPACE_DOWN, 0.0f);  // the upper half

  FreshRegistry();
  BuildFinal(Fill(199, 300, {{10, 0, 302}}));
  BoxManager* vase = gm->boxManager[199];
  EXPECT_EQ(vase->ID, 499);
  EXPECT_EQ(vase->posY(), CellY(10) + 4);  // the bottom one of the stack
}

// Every kind of the later families has its own limit; a cell's objects after the first that
// does not fit are not made, those of later cells are.
TEST_F(Capacity, EachKindStopsAtItsOwnLimit) {
  using Counts = std::map<std::string, int32_t>;
  struct Case {
    const char* what;
    std::vector<Placed> cells;
    Counts counts;  // counters by list; every other counter is 0
  };
  const Case cases[] = {
      // The builder leaves the upper half of the 100-slot arrays to the arms.
      {"51 punching boxes", Fill(51, 1400), {{"punchingBoxManagerList", 50}}},
      {"1404 at 50 punching boxes", Fill(50, 1400, {{10, 0, 1404}}),
       {{"punchingBoxManagerList", 50}, {"floatFloorManagerList", 1}}},
      {"1404 at 100 floors", Fill(100, 600, {{10, 0, 1404}}), {{"floatFloorManagerList", 100}}},
      {"21 transform boxes", Fill(21, 1800), {{"transformBoxManagerList", 20}}},
      {"two swords", {{3, 10, 2250}, {9, 10, 2250}},
       {{"holySwordManagerList", 1}, {"holySwordPedestalManagerList", 1}}},
      {"1709 at 98 key boxes", Fill(98, 1700, {{10, 0, 1709}}), {{"keyBoxManagerList", 100}}},
      {"1703 at 100 floors", Fill(100, 600, {{10, 0, 1703}}), {{"floatFloorManagerList", 100}}},
      {"1118 at 100 floors", Fill(100, 600, {{10, 0, 1118}}),
       {{"floatFloorManagerList", 100}, {"laserLittleBatteryManagerList", 1}}},
      {"1115 at 99 small lasers", Fill(99, 1100, {{10, 0, 1115}}), {{"laserLittleBatteryManagerList", 100}}},
      {"1507 at 99 collapse floors", Fill(99, 1500, {{10, 0, 1507}}), {{"collapseFloorManagerList", 100}}},
      {"703 at 299 blocks", Fill(299, 1, {{10, 0, 703}}), {{"blockManagerList", 299}, {"multiSwitchManagerList", 1}}},
      {"101 arrows", Fill(101, 2100), {{"attentionVmoveManagerList", 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshRegistry();
    BuildFinal(c.cells);
    gm->ForEachKind([&](const char* name, auto&, auto& list, int32_t num, int32_t) {
      auto it = c.counts.find(name);
      EXPECT_EQ(num, it == c.counts.end() ? 0 : it->second) << name;
      EXPECT_EQ(list.size(), static_cast<size_t>(num)) << name;
    });
  }
}

TEST_F(Capacity, TheLastObjectThatFitsIsTheRightOne) {
  // The 50th punching box takes slot 49 and the ID below the arms'.
  BuildFinal(Fill(51, 1400));
  ASSERT_NE(gm->punchingBoxManager[49], nullptr);
  EXPECT_EQ(gm->punchingBoxManager[49]->ID, 1449);
  EXPECT_EQ(gm->punchingBoxManager[50], nullptr);
  EXPECT_EQ(Util::GetHitPointID_Object(X(49), Y(49)), 1449);
  EXPECT_EQ(Util::GetHitPointID_Object(X(50), Y(50)), 0);

  FreshRegistry();
  BuildFinal(Fill(21, 1800));
  ASSERT_NE(gm->transformBoxManager[19], nullptr);
  EXPECT_EQ(gm->transformBoxManager[19]->ID, 1819);
  EXPECT_EQ(gm->transformBoxManager[20], nullptr);
  EXPECT_EQ(Util::GetHitPointID_Fix(X(20), Y(20)), 0);

  // Of a 1709 with room for two, the two yellow boxes; of a 1115 with room for one, the left.
  FreshRegistry();
  BuildFinal(Fill(98, 1700, {{10, 0, 1709}}));
  EXPECT_EQ(gm->keyBoxManager[98]->subType, ManagerBase::SUB_TYPE::KEY_BOX_YELLOW);
  EXPECT_EQ(gm->keyBoxManager[99]->subType, ManagerBase::SUB_TYPE::KEY_BOX_YELLOW);
  EXPECT_EQ(gm->keyBoxManager[99]->posX(), CellX(0) + 32);

  FreshRegistry();
  BuildFinal(Fill(99, 1100, {{10, 0, 1115}}));
  EXPECT_EQ(gm->laserLittleBatteryManager[99]->posX(), CellX(0) - 8);

  FreshRegistry();
  BuildFinal(Fill(99, 1500, {{10, 0, 1507}}));
  EXPECT_EQ(gm->collapseFloorManager[99]->posX(), CellX(0) + 8);

  // A switch whose block did not fit floats where its block would have been.
  FreshRegistry();
  BuildFinal(Fill(299, 1, {{10, 0, 703}}));
  EXPECT_EQ(gm->multiSwitchManager[0]->posY(), CellY(10) + 16);
  EXPECT_EQ(Util::GetHitPointID_Fix(CellX(0), CellY(10) - 8), 0);
  EXPECT_EQ(gm->maskNum, 1);

  // Only the first sword cell counts, and it brings the pedestal.
  FreshRegistry();
  BuildFinal({{3, 10, 2250}, {9, 10, 2250}});
  EXPECT_EQ(gm->holySwordManager[0]->posY(), CellY(3) + 16);
  EXPECT_EQ(gm->holySwordPedestalManager[0]->posY(), CellY(3));
  EXPECT_EQ(Util::GetHitPointID_Fix(CellX(10), CellY(9) - 8), 0);
}

TEST_F(Capacity, AnEmptyLayoutMakesNothingAndIsDropped) {
  const size_t objectsBefore = world.objects().size();
  std::string zeros;
  for (int row = 0; row < 12; ++row) zeros += "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
  BuildText(zeros);
  EXPECT_EQ(world.objects().size(), objectsBefore);
  int32_t counters = 0;
  gm->ForEachKindList([&](const auto& list) { counters += static_cast<int32_t>(list.size()); });
  EXPECT_EQ(counters, 0);
  EXPECT_EQ(gm->blockNum + gm->boxNum + gm->trapNum + gm->floatFloorNum, 0);
  EXPECT_EQ(gm->goalManager, nullptr);
  EXPECT_EQ(gm->playerManager, nullptr);
  EXPECT_TRUE(gm->stageMap.empty());
  EXPECT_TRUE(gm->stageMapEnd.empty());
}

TEST_F(Capacity, TheFinalStageReadsOnlyItsOwnMap) {
  for (auto& row : gm->stageMap[1]) row.fill(1);
  BuildFinal({{119, 119, 9999}});
  EXPECT_EQ(gm->blockNum, 0);
  ASSERT_NE(gm->playerManager, nullptr);
  EXPECT_EQ(gm->playerManager->posX(), CellX(119));
  EXPECT_EQ(gm->playerManager->posY(), CellY(119));
  EXPECT_EQ(Util::GetHitPointID_Player(CellX(119), CellY(119)), 9999);
  EXPECT_TRUE(gm->stageMap.empty());
  EXPECT_TRUE(gm->stageMapEnd.empty());
}

// A stage number without a layout, or a second build once the layouts are gone, builds nothing
// instead of reading past the tables.
TEST_F(Capacity, NoLayoutToReadBuildsNothing) {
  for (int32_t stage : {-1, 23, 1000}) {
    SCOPED_TRACE(stage);
    FreshRegistry();
    GameManager::stageNo = stage;
    construction::DrawMap(*gm);
    EXPECT_EQ(gm->blockNum, 0);
    EXPECT_TRUE(gm->stageMap.empty());
  }
  FreshRegistry();
  Build({{3, 3, 1}});
  construction::DrawMap(*gm);
  EXPECT_EQ(gm->blockNum, 1);
  gm->stageEnd = true;
  construction::DrawMap(*gm);
  EXPECT_EQ(gm->blockNum, 1);
}

}  // namespace
}  // namespace construction_test
