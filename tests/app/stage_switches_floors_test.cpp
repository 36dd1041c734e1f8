// Colour switches and doors, collapse floors and direction floors as the running game builds
// and plays them: a layout through the stage builder, an input script, the dump read back.
#include <gtest/gtest.h>

#include <string>

#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "runner_stage.hpp"
#include "world/game_manager.hpp"

namespace runnertest {
namespace {

constexpr int BLOCK = 1;
constexpr int IRON_VASE = 301;
constexpr int RED_SWITCH = 700;
constexpr int BLUE_SWITCH = 701;
constexpr int DOOR_TWO = 801;
constexpr int DOOR_ONE = 802;
constexpr int LEFT_FLOOR = 900;
constexpr int RIGHT_FLOOR = 1000;
constexpr int COLLAPSE_FLOOR = 1500;
constexpr int LANDING_FLOOR = 1600;
constexpr int PLAYER = 9999;

const testjson::Value& First(const testjson::Value& dump, const char* list) { return dump["objects"][list][0]; }

// Runs frame by frame until `done` holds for the dump; the frames run (from 1), or 0.
template <class Done>
int RunUntil(RunnerStage& run, int limit, Done done) {
  for (int f = 1; f <= limit; ++f)
    if (done(run.Run(1))) return f;
  return 0;
}

TEST(StageSwitches, DoorTwoStaysShutOnRedAloneAndOpensIn32FramesOnRedAndBlue) {
  // Iron vases drop onto the switches on the floor; a door TWO stands further along.
  for (const bool blue : {false, true}) {
    SCOPED_TRACE(blue ? "red and blue" : "red only");
    std::vector<Cell> cells = {{9, 4, IRON_VASE}, {10, 4, RED_SWITCH}, {10, 8, BLUE_SWITCH},
                               {10, 14, DOOR_TWO}, {10, 1, PLAYER}};
    if (blue) cells.push_back({9, 8, IRON_VASE});
    RunnerStage run(3, LayoutText(cells));
    ASSERT_TRUE(run.ok());
    const int opened = RunUntil(run, 60, [](const testjson::Value& d) { return Plays(d, "openMultiSwitchDoorSE") > 0; });
    if (!blue) {
      EXPECT_EQ(opened, 0);
      const testjson::Value door = First(run.Dump(), "multiSwitchDoorManagerList");
      EXPECT_EQ(door["image"].number, 10);
      EXPECT_EQ(door["HITSPACE_UP"].number, 16);
      EXPECT_TRUE(door["buttonRedFlag"].boolean);
      EXPECT_FALSE(door["openMultiSwitchDoorFlag"].boolean);
      continue;
    }
    ASSERT_GT(opened, 0);
    testjson::Value dump = run.Dump();
    EXPECT_EQ(First(dump, "multiSwitchDoorManagerList")["image"].number, 9);
    EXPECT_EQ(First(dump, "multiSwitchDoorManagerList")["HITSPACE_UP"].number, 15) << "it moves on the frame it opens";
    dump = run.Run(30);
    EXPECT_EQ(First(dump, "multiSwitchDoorManagerList")["HITSPACE_UP"].number, -15);
    dump = run.Run(1);
    EXPECT_EQ(First(dump, "multiSwitchDoorManagerList")["HITSPACE_UP"].number, -16);
    EXPECT_EQ(First(dump, "multiSwitchDoorManagerList")["y"].number, -336 + 32);
    dump = run.Run(20);
    EXPECT_EQ(First(dump, "multiSwitchDoorManagerList")["HITSPACE_UP"].number, -16);
    EXPECT_EQ(Plays(dump, "openMultiSwitchDoorSE"), 1);
    EXPECT_EQ(Plays(dump, "buttonMultiSwitchSE"), 2);
  }
}

TEST(StageSwitches, ThePlayerHoldsASwitchWhileOnItAndTheOtherRedKeepsTheDoorOpen) {
  // Red switch A in the player's way, red switch B under an iron vase, a door ONE beyond.
  const std::string script =
      "0 down right\n"
      "32 up right\n"
      "60 down left\n"
      "90 up left\n";
  RunnerStage run(3, LayoutText({{10, 2, PLAYER}, {10, 4, RED_SWITCH}, {9, 8, IRON_VASE}, {10, 8, RED_SWITCH},
                                 {10, 14, DOOR_ONE}}),
                  script);
  ASSERT_TRUE(run.ok());
  testjson::Value dump = run.Run(55);
  const testjson::Value& a = dump["objects"]["multiSwitchManagerList"][0];
  ASSERT_EQ(a["x"].number, 144);
  EXPECT_TRUE(a["buttonOn"].boolean) << "the player stands on it";
  EXPECT_EQ(a["HITSPACE_DOWN"].number, 11);

  dump = run.Run(60);
  const testjson::Value& released = dump["objects"]["multiSwitchManagerList"][0];
  EXPECT_LT(dump["player"]["x"].number, 120) << "the player walked off it";
  EXPECT_FALSE(released["buttonOn"].boolean);
  EXPECT_EQ(released["HITSPACE_DOWN"].number, 16);
  EXPECT_TRUE(dump["objects"]["multiSwitchManagerList"][1]["buttonOn"].boolean);
  const testjson::Value& door = First(dump, "multiSwitchDoorManagerList");
  EXPECT_TRUE(door["buttonRedFlag"].boolean);
  EXPECT_EQ(door["image"].number, 13);
  EXPECT_EQ(door["HITSPACE_UP"].number, -16);
  EXPECT_EQ(Plays(dump, "openMultiSwitchDoorSE"), 1);
}

TEST(StageSwitches, SwitchesAndDoorsShowOnlyThroughTheirOwnMasks) {
  // An open door ONE between a red switch under a vase and a blue one.
  RunnerStage run(3, LayoutText({{9, 4, IRON_VASE}, {10, 4, RED_SWITCH}, {10, 6, DOOR_ONE}, {10, 8, BLUE_SWITCH},
                                 {10, 1, PLAYER}}));
  ASSERT_TRUE(run.ok());
  run.Run(60);
  GameManager* gm = run.engine().world().FindComponent<GameManager>();
  ASSERT_NE(gm, nullptr);
  std::vector<ManagerBase*> masked = {gm->multiSwitchManagerList[0], gm->multiSwitchDoorManagerList[0],
                                      gm->multiSwitchManagerList[1]};
  ASSERT_EQ(gm->maskManagerList.size(), 3u);
  for (size_t i = 0; i < masked.size(); ++i) {
    SCOPED_TRACE(i);
    const ManagerBase* mb = masked[i];
    const MaskManager* mask = gm->maskManagerList[i].get();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->maskedObject.get(), mb);
    EXPECT_EQ(mb->sprite->maskInteraction, eng::MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(mb->sprite->sortingOrder, static_cast<int32_t>(i) - 100) << "orders follow the walk";
    ASSERT_NE(mask->spriteMask, nullptr);
    EXPECT_NE(mask->spriteMask->sprite, eng::NO_IMAGE);
    // Each mask lets through its own object and no other.
    for (const ManagerBase* other : masked)
      EXPECT_EQ(mask->spriteMask->Covers(other->sprite->sortingLayer, other->sprite->sortingOrder), other == mb);
    // The window stays on the cell while the switch sinks and the door rises out of it.
    EXPECT_EQ(mask->gameObject().transform.x, 16.0f + 32.0f * (4.0f + 2.0f * static_cast<float>(i)));
    EXPECT_EQ(mask->gameObject().transform.y, -336.0f);
  }
  EXPECT_EQ(masked[0]->posY(), -336.0f - 5.0f);
  EXPECT_EQ(masked[1]->posY(), -336.0f + 32.0f);
  EXPECT_EQ(masked[2]->posY(), -336.0f);
}

TEST(StageCollapseFloor, ThePlayerArmsItAndItGoesToTheFrame) {
  // The player starts on a collapse floor raised above the ground.
  RunnerStage run(3, LayoutText({{6, 10, PLAYER}, {7, 10, COLLAPSE_FLOOR}}));
  ASSERT_TRUE(run.ok());
  testjson::Value dump = run.Run(1);
  ASSERT_EQ(dump["objects"]["collapseFloorManagerList"].size(), 1u);
  EXPECT_TRUE(First(dump, "collapseFloorManagerList")["onFlag"].boolean) << "armed on frame A = 0";
  EXPECT_EQ(Plays(dump, "collapseSE"), 0);
  dump = run.Run(1);
  ASSERT_EQ(Plays(dump, "collapseSE"), 1);
  EXPECT_EQ(dump["sounds"][0]["frame"].number, 1);

  // Still solid after A+102; from A+103 it crumbles and the player drops.
  dump = run.Run(101);
  EXPECT_EQ(First(dump, "collapseFloorManagerList")["state"].text, "NONE");
  EXPECT_EQ(First(dump, "collapseFloorManagerList")["image"].number, 6);
  const double standY = dump["player"]["y"].number;
  dump = run.Run(1);
  EXPECT_EQ(First(dump, "collapseFloorManagerList")["state"].text, "COLLAPSE_FLOOR_BREAK");
  EXPECT_EQ(First(dump, "collapseFloorManagerList")["image"].number, 7);
  dump = run.Run(2);
  EXPECT_LT(dump["player"]["y"].number, standY);

  // Gone on A+124, without debris.
  dump = run.Run(18);
  ASSERT_EQ(dump["objects"]["collapseFloorManagerList"].size(), 1u);
  EXPECT_EQ(First(dump, "collapseFloorManagerList")["image"].number, 13);
  dump = run.Run(1);
  EXPECT_EQ(dump["objects"]["collapseFloorManagerList"].size(), 0u);
  EXPECT_EQ(dump["registry"]["collapseFloorNum"].number, 0);
  EXPECT_EQ(Plays(dump, "collapseSE"), 1);
  EXPECT_EQ(dump["effects"]["debrisTemplate"].number, 0);
}

TEST(StageCollapseFloor, ABlockOnItNeverArmsIt) {
  RunnerStage run(3, LayoutText({{6, 10, BLOCK}, {7, 10, COLLAPSE_FLOOR}, {10, 2, PLAYER}}));
  ASSERT_TRUE(run.ok());
  const testjson::Value dump = run.Run(200);
  ASSERT_EQ(dump["objects"]["collapseFloorManagerList"].size(), 1u);
  EXPECT_FALSE(First(dump, "collapseFloorManagerList")["onFlag"].boolean);
  EXPECT_EQ(First(dump, "collapseFloorManagerList")["count"].number, 0);
  EXPECT_EQ(Plays(dump, "collapseSE"), 0);
}

TEST(StageDirFloors, BothKeysMakeLeftFloorsSolidAndRightOnesOnlyForAPlayerFacingRight) {
  RunnerStage run(3, LayoutText({{10, 10, PLAYER}, {6, 3, LEFT_FLOOR}, {6, 16, RIGHT_FLOOR}}),
                  "0 down left\n0 down right\n");
  ASSERT_TRUE(run.ok());
  // Frame 0: the floors step before the player, who still faces right as placed.
  testjson::Value dump = run.Run(1);
  EXPECT_TRUE(First(dump, "dirLeftFloorManagerList")["onFlag"].boolean);
  EXPECT_TRUE(First(dump, "dirRightFloorManagerList")["onFlag"].boolean);
  EXPECT_EQ(dump["player"]["dir"].number, -1) << "both keys: the player walks left";
  dump = run.Run(1);
  EXPECT_TRUE(First(dump, "dirLeftFloorManagerList")["onFlag"].boolean);
  EXPECT_FALSE(First(dump, "dirRightFloorManagerList")["onFlag"].boolean);
  EXPECT_EQ(First(dump, "dirRightFloorManagerList")["image"].number, 1);
  EXPECT_EQ(First(dump, "dirLeftFloorManagerList")["image"].number, 0);
}

TEST(StageDirFloors, APunchFreezesThem) {
  // Facing right: the right floor is solid, the left one passable. The left key pressed
  // during the punch changes nothing until the punch is over.
  RunnerStage run(3, LayoutText({{10, 10, PLAYER}, {6, 3, LEFT_FLOOR}, {6, 16, RIGHT_FLOOR}}),
                  "5 key z down\n7 key z up\n8 down left\n");
  ASSERT_TRUE(run.ok());
  testjson::Value dump = run.Run(6);
  ASSERT_EQ(dump["player"]["state"].text, "PLAYER_PUNCH_ONE");
  EXPECT_FALSE(First(dump, "dirLeftFloorManagerList")["onFlag"].boolean);
  EXPECT_TRUE(First(dump, "dirRightFloorManagerList")["onFlag"].boolean);
  int frames = 6;
  while (dump["player"]["state"].text == "PLAYER_PUNCH_ONE" && frames < 60) {
    EXPECT_FALSE(First(dump, "dirLeftFloorManagerList")["onFlag"].boolean) << "frame " << frames;
    EXPECT_TRUE(First(dump, "dirRightFloorManagerList")["onFlag"].boolean) << "frame " << frames;
    dump = run.Run(1);
    ++frames;
  }
  ASSERT_GT(frames, 9) << "the punch lasted past the left key's press";
  // The first frame out of the punch: the floors see the held left key.
  dump = run.Run(1);
  EXPECT_TRUE(First(dump, "dirLeftFloorManagerList")["onFlag"].boolean);
}

TEST(StageLandingFloor, PassableWhileThePlayerIsInTheAirSolidOnceItLands) {
  RunnerStage run(3, LayoutText({{10, 10, PLAYER}, {6, 4, LANDING_FLOOR}}), "2 down jump\n3 up jump\n");
  ASSERT_TRUE(run.ok());
  testjson::Value dump = run.Run(2);
  EXPECT_TRUE(First(dump, "landingFloorManagerList")["onFlag"].boolean);
  EXPECT_EQ(First(dump, "landingFloorManagerList")["image"].number, 0);
  dump = run.Run(1);
  EXPECT_FALSE(First(dump, "landingFloorManagerList")["onFlag"].boolean) << "the jump frame";
  EXPECT_EQ(First(dump, "landingFloorManagerList")["image"].number, 1);
  const int landed = RunUntil(run, 120, [](const testjson::Value& d) { return d["player"]["onGround"].boolean; });
  ASSERT_GT(landed, 0);
  EXPECT_TRUE(First(run.Dump(), "landingFloorManagerList")["onFlag"].boolean);
  EXPECT_EQ(First(run.Dump(), "landingFloorManagerList")["image"].number, 0);
}

}  // namespace
}  // namespace runnertest
