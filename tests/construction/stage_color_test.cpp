/*
 * Checks that one call of ChangeStageColorObj carries the two colours held by the game manager to
 * the sprites of the objects it lists. BuildEverything fills the lists and sorts the objects by
 * what should happen to them: the stage colour, the floor colour or no change. A test then sets
 * the two colours, makes the call and compares through ExpectTint, which needs BuildEverything
 * first because it reads the goal and the player without a null check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "stage_fixture.hpp"

namespace construction_test {
namespace {

using eng::Color;

class StageColor : public StageFixture {
 protected:
  // An object of a kind the builder does not make yet, entered in its list by hand.
  template <class Kind>
  Kind* Add(std::vector<Kind*>& list) {
    // ColorOf reads the colour through the manager's sprite, so the object needs a renderer as
    // well as its manager.
    eng::GameObject& o = world.Create("listed");
    o.AddComponent<eng::SpriteRenderer>();
    Kind* k = &o.AddComponent<Kind>();
    list.push_back(k);
    return k;
  }
  static Color ColorOf(const ManagerBase* mb) { return mb->sprite->color; }

  // One object in every list, stage 1's blocks, vases, goal and player among them.
  void BuildEverything() {
    // DrawMap is given no stage number, so it has to be set before the call.
    GameManager::stageNo = 1;
    construction::DrawMap(*gm);
    stageLists = {
        Add(gm->multiSwitchManagerList),     Add(gm->multiSwitchDoorManagerList),
        Add(gm->laserLittleBatteryManagerList), Add(gm->laserBigBatteryManagerList),
        Add(gm->punchingBoxManagerList),     Add(gm->collapseFloorManagerList),
        Add(gm->keyBoxManagerList),          Add(gm->transformBoxManagerList),
        Add(gm->dynamiteSwitchManagerList),  Add(gm->dynamiteManagerList),
        Add(gm->holySwordManagerList),       Add(gm->holySwordPedestalManagerList),
        Add(gm->treasureBoxManagerList),
    };
    floorLists = {Add(gm->dirLeftFloorManagerList), Add(gm->dirRightFloorManagerList),
                  Add(gm->landingFloorManagerList)};
    untouched = {Add(gm->stageItemManagerList), Add(gm->attentionVmoveManagerList),
                 Add(gm->laserLittleBulletManagerList), Add(gm->laserBigBulletManagerList)};
    // This colour equals none of the tints used below, so a tint that reaches these objects by
    // mistake shows up.
    for (ManagerBase* mb : untouched) mb->sprite->color = UNTOUCHED;
  }

  // An empty list passes its loop unnoticed, which is why BuildEverything puts an object in each
  // group.
  void ExpectTint(Color stage, Color floors) {
    for (auto* b : gm->blockManagerList) EXPECT_EQ(ColorOf(b), stage);
    for (auto* b : gm->boxManagerList) EXPECT_EQ(ColorOf(b), stage);
    for (ManagerBase* mb : stageLists) EXPECT_EQ(ColorOf(mb), stage);
    for (ManagerBase* mb : floorLists) EXPECT_EQ(ColorOf(mb), floors);
    for (ManagerBase* mb : untouched) EXPECT_EQ(ColorOf(mb), UNTOUCHED);
    EXPECT_EQ(ColorOf(gm->goalManager), stage);
    EXPECT_EQ(ColorOf(gm->playerManager), stage);
  }

  static constexpr Color UNTOUCHED{1, 2, 3, 4};
  std::vector<ManagerBase*> stageLists;
  std::vector<ManagerBase*> floorLists;
  std::vector<ManagerBase*> untouched;
};

TEST_F(StageColor, TintsEveryListWithItsColour) {
  BuildEverything();
  // The layout must bring no traps or floating floors of its own, so that index 0 below is the
  // object added by hand.
  ASSERT_EQ(gm->trapManagerList.size() + gm->floatFloorManagerList.size(), 0u);
  Add(gm->trapManagerList);
  Add(gm->floatFloorManagerList);
  stageLists.push_back(gm->trapManagerList[0]);
  stageLists.push_back(gm->floatFloorManagerList[0]);
  // The stage kinds' colour pairs, the first half with the filter off and on.
  struct Colours {
    const char* kind;
    Color stage, floors;
  };
  // The first three pairs differ between stage and floors, so swapped colours fail; the white pair
  // could not show that. Each pair goes over the one before, so a tint mixed with the old colour
  // instead of replacing it fails too.
  const Colours kinds[] = {
      {"first half", {255, 200, 200, 255}, {255, 245, 245, 255}},
      {"first half, filter", {240, 220, 210, 255}, {245, 245, 235, 255}},
      {"second half", {189, 234, 169, 255}, {245, 255, 245, 255}},
      {"final, both alike", {255, 255, 255, 255}, {255, 255, 255, 255}},
  };
  for (const Colours& c : kinds) {
    SCOPED_TRACE(c.kind);
    gm->stageColor = c.stage;
    gm->stageColorForDirLandingFloor = c.floors;
    construction::ChangeStageColorObj(*gm);
    ExpectTint(c.stage, c.floors);
  }
  // Switching the filter on and off again gives the first colours back.
  gm->stageColor = kinds[0].stage;
  gm->stageColorForDirLandingFloor = kinds[0].floors;
  construction::ChangeStageColorObj(*gm);
  ExpectTint(kinds[0].stage, kinds[0].floors);
}

TEST_F(StageColor, OnlyANormalGoalIsTinted) {
  for (int32_t code : {9800, 9801, 9802, 9803}) {
    SCOPED_TRACE(code);
    // Each goal code gets its own build, so the goal and the block at index 0 belong to this
    // round.
    FreshRegistry();
    Build({{4, 4, code}, {5, 5, 1}});
    gm->goalManager->sprite->color = UNTOUCHED;
    gm->stageColor = {189, 234, 169, 255};
    construction::ChangeStageColorObj(*gm);
    // The tinted block proves that the call did its work, so an unchanged goal means it was passed
    // over.
    EXPECT_EQ(ColorOf(gm->blockManager[0]), gm->stageColor);
    EXPECT_EQ(ColorOf(gm->goalManager), code == 9800 ? gm->stageColor : UNTOUCHED);
  }
}

// With nothing built the goal and player pointers are null, and the call has to get through
// without following them.
TEST_F(StageColor, AnEmptyStageIsLeftAlone) {
  gm->stageColor = {10, 20, 30, 40};
  construction::ChangeStageColorObj(*gm);
  EXPECT_EQ(gm->goalManager, nullptr);
  EXPECT_EQ(gm->playerManager, nullptr);
}

}  // namespace
}  // namespace construction_test
