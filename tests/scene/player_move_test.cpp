// Walking, jumping with its grace period, pushing and the push poses.
#include <cmath>

#include "player_fixture.hpp"

namespace playertest {
namespace {

class PlayerMoveTest : public PlayerFixture {};

TEST_F(PlayerMoveTest, JumpRisesFrameByFrameAndLandsOnFrame39) {
  Floor(16.0f, 304.0f, -200.0f);
  PlayerManager& p = MakePlayer(160.0f, -184.0f);
  Frame();
  ASSERT_TRUE(p.onGround);
  const std::vector<float> rises = {6, 5, 5, 5, 4, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1, 1};
  gm->pushJump = true;
  std::vector<float> seen;
  int landedOn = 0;
  for (int frame = 1; frame <= 60 && landedOn == 0; ++frame) {
    const float before = p.posY();
    Frame();
    gm->pushJump = false;  // held frames after the first do nothing
    if (frame <= static_cast<int>(rises.size())) seen.push_back(p.posY() - before);
    if (frame > 1 && p.onGround) landedOn = frame;
  }
  EXPECT_EQ(seen, rises);
  EXPECT_EQ(landedOn, 39);
  EXPECT_EQ(p.posY(), -184.0f);
}

// The ledge ends at x 128; the player walks off it and presses jump on airborne frame k.
class GraceJumpTest : public PlayerFixture, public ::testing::WithParamInterface<int> {};

TEST_P(GraceJumpTest, JumpsOnlyOnAirborneFramesOneToFour) {
  const int jumpOn = GetParam();
  Floor(16.0f, 112.0f, -200.0f);
  PlayerManager& p = MakePlayer(120.0f, -184.0f);
  p.onGround = false;  // one landing gives the air jump
  Frame();
  ASSERT_TRUE(p.onGround);
  gm->pushRight = true;
  for (int i = 0; i < 20 && p.onGround; ++i) Frame();
  gm->pushRight = false;
  ASSERT_EQ(p.notOnGoundConut, 1);
  for (int k = 1; k < jumpOn; ++k) Frame();
  ASSERT_EQ(p.notOnGoundConut, jumpOn);
  Tap(&GameManager::pushJump);
  EXPECT_EQ(p.addPower > 0.0f, jumpOn <= 4);
}

INSTANTIATE_TEST_SUITE_P(AirborneFrames, GraceJumpTest, ::testing::Values(1, 2, 3, 4, 5));

TEST_F(PlayerMoveTest, NoSecondJumpUntilLanding) {
  Floor(16.0f, 304.0f, -200.0f);
  PlayerManager& p = MakePlayer(160.0f, -184.0f);
  Frame();
  Tap(&GameManager::pushJump);
  Frame(3);
  const float power = p.addPower;
  Tap(&GameManager::pushJump);
  EXPECT_FLOAT_EQ(p.addPower, power - p.gravity);
  Frame(60);
  ASSERT_TRUE(p.onGround);
  Tap(&GameManager::pushJump);
  EXPECT_GT(p.addPower, 4.0f);
}

TEST_F(PlayerMoveTest, LeftWinsOverRightAndWalkImagesCycle) {
  Floor(16.0f, 304.0f, -200.0f);
  PlayerManager& p = MakePlayer(160.0f, -184.0f);
  p.spriteWalk = eng::SpriteSet("walk", {70, 71, 72, 73});
  Frame();
  gm->pushLeft = true;
  gm->pushRight = true;
  std::vector<eng::ImageId> images;
  for (int i = 0; i < 9; ++i) {
    Frame();
    images.push_back(p.sprite->sprite);
  }
  EXPECT_EQ(p.posX(), 160.0f - 18.0f);
  EXPECT_TRUE(p.turn);
  EXPECT_TRUE(p.sprite->flipX);
  EXPECT_EQ(images, (std::vector<eng::ImageId>{70, 70, 70, 71, 71, 71, 71, 72, 72}));
  gm->pushLeft = gm->pushRight = false;
  Frame();
  EXPECT_EQ(p.state, STATE::STAND);
  EXPECT_EQ(p.walkCount, 0);
}

TEST_F(PlayerMoveTest, PushMovesTheBoxAtPushSpeed) {
  Floor(16.0f, 400.0f, -200.0f);
  PlayerManager& p = MakePlayer(100.0f, -184.0f);
  BoxManager& box = Box(140.0f, -184.0f);
  box.weight = 10.0f;
  Frame();
  gm->pushRight = true;
  Frame(20);
  // Walks at 2 to the box, then both go at the push speed of 1 a frame.
  const float boxX = box.posX();
  ASSERT_GT(boxX, 140.0f);
  Frame(10);
  EXPECT_EQ(box.posX(), boxX + 10.0f);
  EXPECT_EQ(p.posX() + p.HITSPACE_RIGHT, box.posX() - box.HITSPACE_LEFT);
  EXPECT_EQ(p.state, STATE::PLAYER_PUSH_MIDDLE);
}

TEST_F(PlayerMoveTest, NoPushWhileFacingAwayOrWithABlockAhead) {
  Floor(16.0f, 400.0f, -200.0f);
  PlayerManager& p = MakePlayer(100.0f, -184.0f);
  BoxManager& low = Box(124.0f, -192.0f);  // a low box reaching the player's bottom rows
  low.HITSPACE_UP = 8.0f;
  low.HITSPACE_DOWN = 8.0f;
  low.HITSPACE_LEFT = 17.0f;
  Util::UpdateMapPassMBclear_Object(&low);
  Util::UpdateMapPassMB_Object(&low, -1);
  Block(123.0f, -160.0f);  // a block above it, reaching into the strip ahead
  Frame();
  gm->pushRight = true;
  Frame(5);
  EXPECT_EQ(low.posX(), 124.0f);
  EXPECT_EQ(p.state, STATE::WALK);
}

}  // namespace
}  // namespace playertest
