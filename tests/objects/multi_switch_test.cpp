// Colour switches: what presses them, how they sink and rise, the colours they give every
// door, and breaking when their block goes.
#include <vector>

#include "switch_floor_fixture.hpp"

namespace objectstest {
namespace {

class MultiSwitch : public SwitchFloorFixture {};

TEST_F(MultiSwitch, ABoxSinksItAUnitAFrameLitFromTheFirstAndItRisesBackDark) {
  MultiSwitchManager& s = Switch(176.0f, SUB_TYPE::MULTI_SWITCH_RED);
  MultiSwitchDoorManager& door = Door(400.0f, SUB_TYPE::MULTI_SWITCH_DOOR_ONE);
  BoxManager& box = Box(176.0f, CELL_Y);

  std::vector<float> down;
  std::vector<bool> lit;
  for (int f = 0; f < 7; ++f) {
    Frame();
    down.push_back(s.HITSPACE_DOWN);
    lit.push_back(s.buttonOn);
  }
  EXPECT_EQ(down, (std::vector<float>{15, 14, 13, 12, 11, 11, 11}));
  EXPECT_EQ(lit, std::vector<bool>(7, true));
  // Its bottom stays on the block while its top sinks; on the grid it is one unit tall.
  EXPECT_EQ(s.posY(), CELL_Y - 5.0f);
  EXPECT_EQ(s.posY() - s.HITSPACE_DOWN, FLOOR_TOP);
  EXPECT_EQ(CellsOf(gm->mapPassBObj, 176.0f, FLOOR_TOP, FLOOR_TOP + 6.0f, s.ID), 1);
  EXPECT_TRUE(door.buttonRedFlag);
  EXPECT_EQ(Plays("buttonMultiSwitchSE"), 1);

  Remove(box);
  down.clear();
  lit.clear();
  for (int f = 0; f < 6; ++f) {
    Frame();
    down.push_back(s.HITSPACE_DOWN);
    lit.push_back(s.buttonOn);
  }
  EXPECT_EQ(down, (std::vector<float>{12, 13, 14, 15, 16, 16}));
  EXPECT_EQ(lit, (std::vector<bool>{true, true, true, true, false, false}));
  EXPECT_EQ(s.posY(), CELL_Y);
  EXPECT_EQ(CellsOf(gm->mapPassBObj, 176.0f, FLOOR_TOP, FLOOR_TOP + 6.0f, s.ID), 6);
  EXPECT_FALSE(door.buttonRedFlag);
  EXPECT_EQ(Plays("buttonMultiSwitchSE"), 2);
}

TEST_F(MultiSwitch, WhatHoldsItDown) {
  struct Case {
    const char* what;
    bool held;
  };
  const Case cases[] = {{"nothing", false}, {"box", true}, {"player", true}, {"block", true}, {"big beam", true}};
  float x = 48.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MultiSwitchManager& s = Switch(x, SUB_TYPE::MULTI_SWITCH_BLUE);
    const std::string what = c.what;
    if (what == "box") Box(x, CELL_Y);
    if (what == "player") Player(x, CELL_Y);
    if (what == "block") Block(x, CELL_Y);
    if (what == "big beam") {
      // A thick horizontal beam across the switch, placed as a beam record with no grid cells.
      auto& beam = Place<LaserBigBulletManager>("laserBigBullet", TYPE::ENEMY_ATTACK, x, FLOOR_TOP + 4.0f,
                                                SUB_TYPE::ENEMY_ATTACK_LASER_BIG_BULLET);
      beam.HITSPACE_UP = beam.HITSPACE_DOWN = 8.0f;
      beam.HITSPACE_LEFT = beam.HITSPACE_RIGHT = 12.0f;
    }
    Frame(10);
    EXPECT_EQ(s.buttonOn, c.held);
    EXPECT_EQ(s.HITSPACE_DOWN, c.held ? 11.0f : 16.0f);
    x += 96.0f;
  }
}

TEST_F(MultiSwitch, ABigBeamHoldsItOnlyWhileItCrossesIt) {
  MultiSwitchManager& s = Switch(176.0f, SUB_TYPE::MULTI_SWITCH_GREEN);
  MultiSwitchDoorManager& door = Door(400.0f, SUB_TYPE::MULTI_SWITCH_DOOR_THREE);
  // A beam that only touches the switch's top edge does not press it.
  auto& beam = Place<LaserBigBulletManager>("laserBigBullet", TYPE::ENEMY_ATTACK, 176.0f, FLOOR_TOP + 10.0f,
                                            SUB_TYPE::ENEMY_ATTACK_LASER_BIG_BULLET);
  beam.HITSPACE_UP = beam.HITSPACE_DOWN = 4.0f;
  beam.HITSPACE_LEFT = beam.HITSPACE_RIGHT = 100.0f;
  Frame(3);
  EXPECT_FALSE(s.buttonOn);
  EXPECT_EQ(s.HITSPACE_DOWN, 16.0f);

  beam.HITSPACE_DOWN = 16.0f;
  Frame(8);
  EXPECT_TRUE(s.buttonOn);
  EXPECT_TRUE(door.buttonGreenFlag);
  EXPECT_EQ(s.HITSPACE_DOWN, 11.0f);

  Remove(beam);
  Frame(5);
  EXPECT_FALSE(s.buttonOn);
  EXPECT_FALSE(door.buttonGreenFlag);
}

TEST_F(MultiSwitch, SomethingJustAboveKeepsAReleasedSwitchDownAndLit) {
  MultiSwitchManager& s = Switch(176.0f, SUB_TYPE::MULTI_SWITCH_RED);
  BoxManager& box = Box(176.0f, CELL_Y);
  Frame(5);
  ASSERT_EQ(s.HITSPACE_DOWN, 11.0f);
  Remove(box);
  // A block whose bottom lies on the pressed switch's top: off its box, on the strip above.
  Block(176.0f, FLOOR_TOP + 1.0f + 16.0f);
  Frame(10);
  EXPECT_EQ(s.HITSPACE_DOWN, 11.0f);
  EXPECT_TRUE(s.buttonOn);
}

TEST_F(MultiSwitch, TwoRedSwitchesKeepRedLitUntilTheLastIsReleased) {
  MultiSwitchManager& a = Switch(112.0f, SUB_TYPE::MULTI_SWITCH_RED);
  MultiSwitchManager& b = Switch(240.0f, SUB_TYPE::MULTI_SWITCH_RED);
  MultiSwitchDoorManager& one = Door(400.0f, SUB_TYPE::MULTI_SWITCH_DOOR_ONE);
  MultiSwitchDoorManager& two = Door(464.0f, SUB_TYPE::MULTI_SWITCH_DOOR_TWO);
  BoxManager& onA = Box(112.0f, CELL_Y);
  BoxManager& onB = Box(240.0f, CELL_Y);
  Frame(6);
  ASSERT_TRUE(one.buttonRedFlag);
  ASSERT_TRUE(two.buttonRedFlag);

  Remove(onA);
  Frame(30);
  EXPECT_FALSE(a.buttonOn);
  EXPECT_TRUE(b.buttonOn);
  EXPECT_TRUE(one.buttonRedFlag);
  EXPECT_TRUE(two.buttonRedFlag);
  EXPECT_EQ(one.HITSPACE_UP, -16.0f) << "door ONE stays open";

  Remove(onB);
  Frame(4);
  EXPECT_TRUE(one.buttonRedFlag) << "lit until it is all the way up";
  Frame(1);
  EXPECT_FALSE(one.buttonRedFlag);
  EXPECT_FALSE(two.buttonRedFlag);
}

TEST_F(MultiSwitch, BreaksWhenItsBlockGoesAndItsColourGoesUnlessAnotherHoldsIt) {
  // A lone red switch and one of two blue ones lose their blocks; the door sees both colours.
  MultiSwitchManager& red = Switch(112.0f, SUB_TYPE::MULTI_SWITCH_RED);
  MultiSwitchManager& blue = Switch(240.0f, SUB_TYPE::MULTI_SWITCH_BLUE);
  MultiSwitchManager& otherBlue = Switch(304.0f, SUB_TYPE::MULTI_SWITCH_BLUE);
  MultiSwitchDoorManager& door = Door(464.0f, SUB_TYPE::MULTI_SWITCH_DOOR_THREE);
  for (float x : {112.0f, 240.0f, 304.0f}) Box(x, CELL_Y);
  Frame(2);
  ASSERT_TRUE(door.buttonRedFlag);
  ASSERT_TRUE(door.buttonBlueFlag);
  const int switchSounds = Plays("buttonMultiSwitchSE");

  for (float x : {112.0f, 240.0f})
    for (BlockManager* b : std::vector<BlockManager*>(gm->blockManagerList))
      if (b->posX() == x) Remove(*b);
  const int32_t redID = red.ID, blueID = blue.ID;
  Frame();
  // Both broke (the frame's end destroyed them); the other blue one stands.
  EXPECT_EQ(gm->multiSwitchManagerList, (std::vector<MultiSwitchManager*>{&otherBlue}));
  EXPECT_EQ(gm->multiSwitchNum, 1);
  EXPECT_EQ(CellsOf(gm->mapPassBObj, 112.0f, FLOOR_TOP, FLOOR_TOP + 6.0f, redID), 0);
  EXPECT_EQ(CellsOf(gm->mapPassBObj, 240.0f, FLOOR_TOP, FLOOR_TOP + 6.0f, blueID), 0);
  EXPECT_EQ(Plays("breakObjSE"), 2);
  EXPECT_EQ(Plays("buttonMultiSwitchSE"), switchSounds) << "breaking makes no switch sound";
  EXPECT_FALSE(door.buttonRedFlag);
  EXPECT_TRUE(door.buttonBlueFlag);
}

}  // namespace
}  // namespace objectstest
