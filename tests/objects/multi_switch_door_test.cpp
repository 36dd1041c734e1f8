// Colour doors: their images by lit colours, opening and closing a unit a frame, the lights
// on each colour's off-to-on edge and the dust when shut.
#include <vector>

#include "switch_floor_fixture.hpp"

namespace objectstest {
namespace {

// Each test builds doors with Door, writes their three button flags directly with no switch in the
// stage, steps the world with Frame and then reads the result. Flags must be set before Frame,
// because a door's reaction only shows after a step. Lights and Dust scan the whole world, so
// their counts cover the effects of every door present, and a test must let earlier effects run
// out before counting new ones.
class MultiSwitchDoor : public SwitchFloorFixture {
 protected:
  std::vector<MultiSwitchDoorLightEffectManager*> Lights() const {
    return worldtest::LiveComponents<MultiSwitchDoorLightEffectManager>(world);
  }
  std::vector<LandingBoxEffectManager*> Dust() const { return worldtest::LiveComponents<LandingBoxEffectManager>(world); }
  // Overwrites all three flags, so a colour passed as false is switched off. Tests that need an
  // edge on one colour write that flag alone.
  static void Light(MultiSwitchDoorManager& d, bool red, bool blue, bool green) {
    d.buttonRedFlag = red;
    d.buttonBlueFlag = blue;
    d.buttonGreenFlag = green;
  }
};

TEST_F(MultiSwitchDoor, ShowsTheImageOfItsKindAndLitColours) {
  using K = SUB_TYPE;
  struct Case {
    SUB_TYPE kind;
    bool r, b, g;
    int image;
  };
  // Colours a kind does not use are lit on purpose in some dark rows: door TWO has green on for
  // image 8, and door ONE has blue and green on for image 12.
  const Case cases[] = {
      {K::MULTI_SWITCH_DOOR_THREE, false, false, false, 0}, {K::MULTI_SWITCH_DOOR_THREE, true, true, true, 1},
      {K::MULTI_SWITCH_DOOR_THREE, true, false, false, 2},  {K::MULTI_SWITCH_DOOR_THREE, false, true, false, 3},
      {K::MULTI_SWITCH_DOOR_THREE, false, false, true, 4},  {K::MULTI_SWITCH_DOOR_THREE, true, true, false, 5},
      {K::MULTI_SWITCH_DOOR_THREE, true, false, true, 6},   {K::MULTI_SWITCH_DOOR_THREE, false, true, true, 7},
      {K::MULTI_SWITCH_DOOR_TWO, false, false, true, 8},    {K::MULTI_SWITCH_DOOR_TWO, true, true, true, 9},
      {K::MULTI_SWITCH_DOOR_TWO, true, false, true, 10},    {K::MULTI_SWITCH_DOOR_TWO, false, true, false, 11},
      {K::MULTI_SWITCH_DOOR_ONE, false, true, true, 12},    {K::MULTI_SWITCH_DOOR_ONE, true, false, false, 13},
  };
  float x = 16.0f;
  for (const Case& c : cases) {
    MultiSwitchDoorManager& d = Door(x, c.kind);
    Light(d, c.r, c.b, c.g);
    x += 32.0f;
  }
  Frame();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    // Index i matches the table only because the doors were made in table order and none has been
    // removed.
    const MultiSwitchDoorManager& d = *gm->multiSwitchDoorManagerList[i];
    EXPECT_EQ(DoorImage(d), c.image);
    // Red is needed by every kind, blue by all but ONE, green by THREE alone. The image 10 row,
    // door TWO with red and green, therefore stays shut for want of blue.
    const bool open = c.r && (c.kind == K::MULTI_SWITCH_DOOR_ONE || c.b) && (c.kind != K::MULTI_SWITCH_DOOR_THREE || c.g);
    EXPECT_EQ(d.openMultiSwitchDoorFlag, open);
  }
}

TEST_F(MultiSwitchDoor, DoorTwoWithRedOnlyStaysShutAndBlueOpensItIn32Frames) {
  MultiSwitchDoorManager& d = Door(176.0f, SUB_TYPE::MULTI_SWITCH_DOOR_TWO);
  Light(d, true, false, true);
  Frame(10);
  EXPECT_EQ(DoorImage(d), 10);
  EXPECT_EQ(d.HITSPACE_UP, 16.0f);
  EXPECT_EQ(d.posY(), CELL_Y);
  EXPECT_EQ(Plays("openMultiSwitchDoorSE"), 0);
  EXPECT_EQ(Lights().size(), 0u) << "the red light is over by now";

  d.buttonBlueFlag = true;
  Frame();
  EXPECT_EQ(DoorImage(d), 9);
  ASSERT_EQ(Lights().size(), 1u) << "blue comes on; green means nothing to door TWO";
  EXPECT_EQ(Lights()[0]->adjustX, -5.0f);
  EXPECT_EQ(Lights()[0]->adjustY, -4.0f);
  EXPECT_EQ(Lights()[0]->sprite->color, d.colorBlue);
  // Starts at 1 because the frame that lit blue already moved the door one unit.
  int frames = 1;
  // The cap of 100 makes a stuck door fail the count below instead of looping forever.
  while (d.HITSPACE_UP > -16.0f && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 32);
  // Its top edge stayed put while its bottom rose into it: nothing is left on the grid.
  EXPECT_EQ(d.posY(), CELL_Y + 32.0f);
  // The centre rises 32 while the upper half height falls from 16 to -16, so their sum is CELL_Y +
  // 16 both shut and open.
  EXPECT_EQ(d.posY() + d.HITSPACE_UP, CELL_Y + 16.0f);
  EXPECT_EQ(CellsOf(gm->mapPassFix, 176.0f, FLOOR_TOP, FLOOR_TOP + 32.0f, d.ID), 0);
  Frame(10);
  EXPECT_EQ(d.HITSPACE_UP, -16.0f);
  EXPECT_EQ(Plays("openMultiSwitchDoorSE"), 1);
}

TEST_F(MultiSwitchDoor, ALightForEachColourComingOnFollowsTheDoorThenGoes) {
  MultiSwitchDoorManager& one = Door(112.0f, SUB_TYPE::MULTI_SWITCH_DOOR_ONE);
  MultiSwitchDoorManager& three = Door(240.0f, SUB_TYPE::MULTI_SWITCH_DOOR_THREE);
  // Blue and green are lit on door ONE too, so a total of four, not six, shows that it ignores
  // them.
  Light(one, true, true, true);
  Light(three, true, true, true);
  Frame();
  // Door ONE shows only red; door THREE one light a colour, each at its lamp, in its tint.
  const std::vector<MultiSwitchDoorLightEffectManager*> lights = Lights();
  ASSERT_EQ(lights.size(), 4u);
  struct Want {
    const MultiSwitchDoorManager* door;
    float dx, dy;
    eng::Color tint;
  };
  const Want want[] = {{&one, 0, 2, one.colorRed},
                       {&three, 0, 8, three.colorRed},
                       {&three, -7, -3, three.colorBlue},
                       {&three, 6, -3, three.colorGreen}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lights[i]->multiSwitchDoorManagerRoot.get(), want[i].door);
    EXPECT_EQ(lights[i]->sprite->color, want[i].tint);
    // It rides up with the opening door.
    EXPECT_EQ(lights[i]->gameObject().transform.x, want[i].door->posX() + want[i].dx);
    EXPECT_EQ(lights[i]->gameObject().transform.y, want[i].door->posY() + want[i].dy);
    EXPECT_EQ(lights[i]->sprite->sprite, LIGHT_IMAGE);
  }
  Frame(2);
  // The first frame is count 0, so this third frame is count 2, and 2 / 2 gives the second image.
  EXPECT_EQ(lights[0]->sprite->sprite, LIGHT_IMAGE + 1);
  EXPECT_EQ(lights[0]->gameObject().transform.y, one.posY() + 2.0f);
  // Three images at two frames each: gone at count 6.
  Frame(3);
  EXPECT_EQ(Lights().size(), 4u);
  Frame();
  EXPECT_EQ(Lights().size(), 0u);

  // Only an off-to-on edge makes a light.
  Frame(5);
  EXPECT_EQ(Lights().size(), 0u);
  three.buttonBlueFlag = false;
  // The door needs a frame with blue off. Clearing and setting the flag without a step between
  // would leave no edge to see.
  Frame();
  three.buttonBlueFlag = true;
  Frame();
  ASSERT_EQ(Lights().size(), 1u);
  EXPECT_EQ(Lights()[0]->adjustX, -7.0f);
}

TEST_F(MultiSwitchDoor, ALightWhoseDoorIsGoneStaysWhereItWas) {
  MultiSwitchDoorManager& d = Door(176.0f, SUB_TYPE::MULTI_SWITCH_DOOR_ONE);
  d.buttonRedFlag = true;
  Frame(2);
  ASSERT_EQ(Lights().size(), 1u);
  MultiSwitchDoorLightEffectManager* light = Lights()[0];
  // Saved while the door is still rising, so a light that kept following would end up higher than
  // this.
  const float y = light->gameObject().transform.y;
  Remove(d);
  Frame(2);
  EXPECT_EQ(light->gameObject().transform.y, y);
  EXPECT_EQ(light->sprite->sprite, LIGHT_IMAGE + 1);
}

TEST_F(MultiSwitchDoor, ClosingWaitsForWhatIsBelowAndRaisesDustOnlyWhenShut) {
  MultiSwitchDoorManager& d = Door(176.0f, SUB_TYPE::MULTI_SWITCH_DOOR_ONE);
  d.buttonRedFlag = true;
  Frame(40);
  ASSERT_EQ(d.HITSPACE_UP, -16.0f);

  // A half-height box on the floor under the open door: the door comes down onto it and waits.
  BoxManager& box = Box(176.0f, FLOOR_TOP + 8.0f);
  // The cells are cleared before the resize and written again after it, so the grid holds the box
  // at its new height only.
  Util::UpdateMapPassMBclear_Object(&box);
  box.HITSPACE_UP = box.HITSPACE_DOWN = 8.0f;
  Util::UpdateMapPassMB_Object(&box, -1);
  d.buttonRedFlag = false;
  Frame(40);
  // From -16 the door has come down 16 of its 32 units. Forty frames would have shut it, so it is
  // being held.
  EXPECT_EQ(d.HITSPACE_UP, 0.0f);
  EXPECT_EQ(d.posY() - d.HITSPACE_DOWN, FLOOR_TOP + 16.0f) << "bottom edge just above the box";
  EXPECT_EQ(Dust().size(), 0u);

  Remove(box);
  Frame(15);
  // Sixteen units were left, so fifteen frames stop one short, still without dust.
  EXPECT_EQ(d.HITSPACE_UP, 15.0f);
  EXPECT_EQ(Dust().size(), 0u);
  Frame();
  EXPECT_EQ(d.HITSPACE_UP, 16.0f);
  EXPECT_EQ(d.posY(), CELL_Y);
  EXPECT_EQ(CellsOf(gm->mapPassFix, 176.0f, FLOOR_TOP, FLOOR_TOP + 32.0f, d.ID), 32);
  const std::vector<LandingBoxEffectManager*> dust = Dust();
  ASSERT_EQ(dust.size(), 2u);
  EXPECT_EQ(dust[0]->gameObject().transform.x, 176.0f - 32.0f);
  EXPECT_EQ(dust[0]->gameObject().transform.scaleX, -1.0f);
  EXPECT_EQ(dust[1]->gameObject().transform.x, 176.0f + 32.0f);
  EXPECT_EQ(dust[1]->gameObject().transform.scaleX, 1.0f);
  EXPECT_EQ(dust[1]->gameObject().transform.y, CELL_Y);
  Frame(20);
  EXPECT_EQ(Dust().size(), 0u) << "no more dust while it stays shut";
}

TEST_F(MultiSwitchDoor, ClosingFromOpenTakes32Frames) {
  MultiSwitchDoorManager& d = Door(176.0f, SUB_TYPE::MULTI_SWITCH_DOOR_ONE);
  d.buttonRedFlag = true;
  Frame(32);
  ASSERT_EQ(d.HITSPACE_UP, -16.0f);
  d.buttonRedFlag = false;
  // From -16, 31 frames reach 15, one unit short of shut.
  Frame(31);
  EXPECT_EQ(d.HITSPACE_UP, 15.0f);
  Frame();
  EXPECT_EQ(d.HITSPACE_UP, 16.0f);
  EXPECT_EQ(Plays("openMultiSwitchDoorSE"), 1) << "closing is silent";
}

}  // namespace
}  // namespace objectstest
