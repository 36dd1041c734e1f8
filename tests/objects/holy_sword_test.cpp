// The sword on its own step: its blink from the first frame, its fall through boxes the player
// made onto whatever else carries it, and standing still while the player holds it.
#include <gtest/gtest.h>

#include "end_objects_fixture.hpp"

namespace endtest {
namespace {

constexpr float FLOOR_TOP = -256.0f;

class HolySwordTest : public EndObjectsFixture {
 protected:
  HolySwordTest() { Floor(16.0f, 624.0f, FLOOR_TOP); }
};

TEST_F(HolySwordTest, BlinksEveryThirtyFramesFromTheFirst) {
  HolySwordManager& sword = Sword(320.0f, FLOOR_TOP + 16.0f);
  const struct {
    int steps;
    int image;
  } cases[] = {{1, 0}, {30, 0}, {31, 1}, {60, 1}, {61, 0}, {91, 1}};
  int done = 0;
  for (const auto& c : cases) {
    Frame(c.steps - done);
    done = c.steps;
    EXPECT_EQ(ImageIndex("holySword.sprites", sword.sprite), c.image) << "after " << c.steps << " frames";
  }
  EXPECT_EQ(sword.posY(), FLOOR_TOP + 16.0f) << "standing on the floor, it stays";
}

TEST_F(HolySwordTest, SinksThroughAMadeBoxButRestsOnAnyOtherBox) {
  struct Case {
    SUB_TYPE box;
    float restY;  // where the sword ends up
  };
  const Case cases[] = {
      {SUB_TYPE::BOX_MAKE, FLOOR_TOP + 16.0f},
      {SUB_TYPE::NONE, FLOOR_TOP + 32.0f + 16.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.box));
    const float x = c.box == SUB_TYPE::BOX_MAKE ? 200.0f : 400.0f;
    Box(x, FLOOR_TOP + 16.0f, c.box);
    // Its foot on the box's top face.
    HolySwordManager& sword = Sword(x, FLOOR_TOP + 32.0f + 16.0f);
    Frame(120);
    EXPECT_EQ(sword.posY(), c.restY);
    EXPECT_TRUE(sword.onGround);
    // Its grid cells came along, unit by unit.
    EXPECT_EQ(Cell(gm->mapPassBObj, x, c.restY - 15.0f), sword.ID);
    EXPECT_EQ(Cell(gm->mapPassBObj, x, FLOOR_TOP + 32.0f + 1.0f), c.box == SUB_TYPE::BOX_MAKE ? 0 : sword.ID);
  }
}

TEST_F(HolySwordTest, AMadeBoxMadeUnderTheFallingSwordDoesNotStopIt) {
  // A gap in the floor: the sword falls from a ledge of blocks two chips up.
  HolySwordManager& sword = Sword(208.0f, FLOOR_TOP + 96.0f + 16.0f);
  Block(208.0f, FLOOR_TOP + 96.0f - 16.0f);
  Frame(5);
  ManagerBase* ledge = gm->blockManagerList.back();
  Common::DestroyProcess(ledge, -1, true);
  Frame(8);
  ASSERT_FALSE(sword.onGround);
  ASSERT_GT(sword.posY(), FLOOR_TOP + 48.0f);
  Box(208.0f, FLOOR_TOP + 16.0f, SUB_TYPE::BOX_MAKE);
  Frame(120);
  EXPECT_EQ(sword.posY(), FLOOR_TOP + 16.0f);
}

TEST_F(HolySwordTest, HeldByThePlayerItNeitherFallsNorBlinks) {
  BoxManager& box = Box(300.0f, FLOOR_TOP + 16.0f);
  HolySwordManager& sword = Sword(300.0f, FLOOR_TOP + 48.0f);
  Frame(10);
  sword.getFlag = true;
  sword.sprite->sprite = eng::NO_IMAGE;
  Common::DestroyProcess(&box, -1, true);
  Frame(100);
  EXPECT_EQ(sword.posY(), FLOOR_TOP + 48.0f);
  EXPECT_EQ(sword.count, 10);
  EXPECT_EQ(sword.sprite->sprite, eng::NO_IMAGE);
  // Given back, it falls from where it was held.
  sword.getFlag = false;
  Frame(100);
  EXPECT_EQ(sword.posY(), FLOOR_TOP + 16.0f);
}

TEST_F(HolySwordTest, FallingOutOfTheStageRemovesIt) {
  Sword(900.0f, FLOOR_TOP + 16.0f);  // beyond the floor's end
  Frame(200);
  EXPECT_EQ(gm->holySwordNum, 0);
  EXPECT_TRUE(Live<HolySwordManager>().empty());
}

}  // namespace
}  // namespace endtest
