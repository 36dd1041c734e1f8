// Debris made ahead on stages with dynamite: one object a call, kinds in their order, then done.
#include <gtest/gtest.h>

#include <string>

#include "services/debug_manager.hpp"
#include "world/debris_manager.hpp"
#include "stage_fixture.hpp"

namespace construction_test {
namespace {

constexpr int32_t BLOCK = 1;
constexpr int32_t VASE = 300;
constexpr int32_t DOOR = 800;
constexpr int32_t PUNCHING_BOX = 1400;
constexpr int32_t DYNAMITE = 2000;

class PreloadDebris : public StageFixture {
 protected:
  PreloadDebris() {
    DebugManager::ResetForTests();
    DebugManager::debugLogMode = true;
  }
  ~PreloadDebris() override { DebugManager::ResetForTests(); }

  static bool Preloaded(const ManagerBase* mb) { return !mb->preloadDebrisList.empty(); }
  static bool Logged(const std::string& text) {
    for (const std::string& line : DebugManager::stringLogArray)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(PreloadDebris, OneObjectACallInListOrderThenItIsDone) {
  // The vase comes first in the layout but after every block in the order of kinds.
  Build({{3, 1, VASE}, {5, 2, BLOCK}, {5, 3, BLOCK}, {6, 9, BLOCK}, {8, 4, DOOR}, {8, 8, PUNCHING_BOX},
         {2, 12, DYNAMITE}});
  ASSERT_EQ(gm->blockNum, 3);
  ASSERT_EQ(gm->boxNum, 1);
  const ManagerBase* order[] = {gm->blockManagerList[0], gm->blockManagerList[1], gm->blockManagerList[2],
                                gm->boxManagerList[0]};
  for (size_t call = 0; call < std::size(order); ++call) {
    gm->PreloadDebris();
    for (size_t i = 0; i < std::size(order); ++i)
      EXPECT_EQ(Preloaded(order[i]), i <= call) << "call " << call << ", object " << i;
    EXPECT_FALSE(gm->finishPreload);
  }
  // Parked out of sight, without a step of their own, until their object breaks.
  for (const eng::Handle<DebrisManager>& piece : order[0]->preloadDebrisList) {
    ASSERT_NE(piece.get(), nullptr);
    EXPECT_FALSE(piece.get()->enabled);
    EXPECT_EQ(piece.get()->posX(), -100.0f);
  }
  EXPECT_FALSE(Logged("破片プリロード完了"));
  gm->PreloadDebris();
  EXPECT_TRUE(gm->finishPreload);
  EXPECT_TRUE(Logged("破片プリロード完了"));
  // Doors, punching boxes and dynamite are never preloaded.
  EXPECT_FALSE(Preloaded(gm->multiSwitchDoorManagerList[0]));
  EXPECT_FALSE(Preloaded(gm->punchingBoxManagerList[0]));
  EXPECT_FALSE(Preloaded(gm->dynamiteManagerList[0]));
}

TEST_F(PreloadDebris, WithNothingToPreloadTheFirstCallIsTheLast) {
  Build({{2, 12, DYNAMITE}, {8, 4, DOOR}});
  gm->PreloadDebris();
  EXPECT_TRUE(gm->finishPreload);
  EXPECT_TRUE(Logged("破片プリロード完了"));
}

TEST_F(PreloadDebris, AnObjectGoneFromItsListIsNotMet) {
  Build({{5, 2, BLOCK}, {5, 3, BLOCK}, {2, 12, DYNAMITE}});
  BlockManager* first = gm->blockManagerList[0];
  BlockManager* second = gm->blockManagerList[1];
  first->BreakObj(false);
  gm->PreloadDebris();
  EXPECT_TRUE(Preloaded(second));
  gm->PreloadDebris();
  EXPECT_TRUE(gm->finishPreload);
}

}  // namespace
}  // namespace construction_test
