// The miss below the screen and on needles, and the clear at the goal.
#include "player_fixture.hpp"

namespace playertest {
namespace {

class PlayerMissClearTest : public PlayerFixture {
 protected:
  // stageNo is static and outlives the fixture, so the 3 that the goal test sets would carry over
  // into later tests without this reset.
  ~PlayerMissClearTest() override { GameManager::stageNo = 1; }
  TrapManager& Needle(float x, float y) { return Place<TrapManager>("trap", TYPE::TRAP, x, y, SUB_TYPE::TRAP_NEEDLE); }
};

TEST_F(PlayerMissClearTest, FallingBelowTheScreenMissesOnceAndHops) {
  PlayerManager& p = MakePlayer(100.0f, -340.0f);
  p.onGround = false;
  // A needle waiting where the player drops past the screen's bottom: still one miss.
  Needle(100.0f, -376.0f);
  for (int i = 0; i < 60 && p.state != STATE::PLAYER_MISS; ++i) Frame();
  ASSERT_EQ(p.state, STATE::PLAYER_MISS);
  EXPECT_EQ(PlayedCount("missSE"), 1);
  EXPECT_FLOAT_EQ(p.addPower, p.jumpPower);
  EXPECT_EQ(worldtest::WorldFixture::Cell(gm->mapPassPlayer, p.posX(), p.posY()), 0);
  const float x = p.posX();
  Frame();
  EXPECT_EQ(p.posX(), x - 1.0f);
  Frame(20);
  EXPECT_EQ(PlayedCount("missSE"), 1);
}

TEST_F(PlayerMissClearTest, NeedleInTheHitBoxMisses) {
  Floor(16.0f, 400.0f, -200.0f);
  PlayerManager& p = MakePlayer(100.0f, -184.0f);
  Frame();
  ASSERT_EQ(p.state, STATE::STAND);
  Needle(130.0f, -184.0f);
  gm->pushRight = true;
  // Ten frames at 2 a frame bring the player to x 120 at most, short of the needle's centre at
  // 130, so overlap with the hit box has to cause the miss.
  for (int i = 0; i < 10 && p.state != STATE::PLAYER_MISS; ++i) Frame();
  EXPECT_EQ(p.state, STATE::PLAYER_MISS);
  EXPECT_EQ(PlayedCount("missSE"), 1);
}

TEST_F(PlayerMissClearTest, BelowTheScreenAndOnANeedleInOneFrameIsOneMiss) {
  // One unit above -360 and already falling at 2, so a single step crosses the line with the
  // needle just below.
  PlayerManager& p = MakePlayer(100.0f, -359.0f);
  p.onGround = false;
  p.addPower = -2.0f;
  Needle(100.0f, -380.0f);
  Frame();
  ASSERT_LT(p.posY(), -360.0f);
  ASSERT_EQ(p.state, STATE::PLAYER_MISS);
  EXPECT_EQ(PlayedCount("missSE"), 1);
}

TEST_F(PlayerMissClearTest, TouchingTheGoalClears) {
  GameManager::stageNo = 3;
  services.prefs.SetInt("CLEAR_STAGE_NO", 1);
  Floor(16.0f, 400.0f, -200.0f);
  PlayerManager& p = MakePlayer(100.0f, -184.0f);
  GoalManager& goal = Place<GoalManager>("goal", TYPE::GOAL, 140.0f, -184.0f);
  goal.HITSPACE_UP = 0.0f;
  goal.HITSPACE_LEFT = 3.0f;
  goal.HITSPACE_RIGHT = 3.0f;
  p.spriteClear = eng::SpriteSet("clear", {80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90});
  Frame();
  gm->pushRight = true;
  // From the player's right side at 107 to the goal's left side at 137 is 30 units, 15 frames at 2
  // a frame. pushRight stays held to the end, so the unchanged x further down shows that the clear
  // ignores it.
  for (int i = 0; i < 30 && !p.stageClearFlag; ++i) Frame();
  ASSERT_TRUE(p.stageClearFlag);
  EXPECT_EQ(p.state, STATE::PLAYER_CLEAR);
  EXPECT_EQ(services.prefs.GetInt("CLEAR_STAGE_NO", 0), 3);
  EXPECT_EQ(PlayedCount("clearSE"), 1);
  // The walk stops; the clear pose plays 0 to 10, then the stage's first clear at frame 60.
  const float x = p.posX();
  Frame();
  EXPECT_EQ(p.sprite->sprite, 80);
  Frame(10);
  EXPECT_EQ(p.sprite->sprite, 90);
  EXPECT_EQ(p.posX(), x);
  // Pose frames 0 to 10 have run, so these 49 end on frame 59 with the key still unset; the next
  // step is frame 60.
  Frame(49);
  EXPECT_EQ(services.prefs.GetInt("STAGE_03_FIRST_CLEAR", 0), 0);
  Frame();
  EXPECT_EQ(services.prefs.GetInt("STAGE_03_FIRST_CLEAR", 0), 1);
}

}  // namespace
}  // namespace playertest
