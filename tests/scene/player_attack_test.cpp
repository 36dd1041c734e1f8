// The punch combo, the punches' advance and hits, and the jackhammer.
#include "player_fixture.hpp"

namespace playertest {
namespace {

class PlayerAttackTest : public PlayerFixture {
 protected:
  PlayerManager& Standing(float x = 100.0f) {
    Floor(16.0f, 400.0f, -200.0f);
    PlayerManager& p = MakePlayer(x, -184.0f);
    Frame();
    return p;
  }
  BoxManager& Vase(float x, float y) {
    BoxManager& v = Box(x, y, SUB_TYPE::BOX_VASE);
    v.canBreak = true;
    return v;
  }
  // By address only: a broken box's object is freed at the end of its frame.
  bool Gone(const ManagerBase& mb) {
    for (const BoxManager* b : gm->boxManagerList)
      if (b == &mb) return false;
    return true;
  }
};

// Punch presses at these frame gaps give these punches.
struct ComboCase {
  std::vector<int> gaps;  // frames from one press to the next
  std::vector<STATE> punches;
};

class ComboTest : public PlayerAttackTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(ComboTest, PressesWithinTheWindowContinueTheCombo) {
  PlayerManager& p = Standing();
  std::vector<STATE> punches;
  Tap(&GameManager::pushPunch);
  punches.push_back(p.state);
  for (int gap : GetParam().gaps) {
    Frame(gap - 1);
    Tap(&GameManager::pushPunch);
    punches.push_back(p.state);
  }
  EXPECT_EQ(punches, GetParam().punches);
}

INSTANTIATE_TEST_SUITE_P(
    Window, ComboTest,
    ::testing::Values(
        ComboCase{{11, 11, 44}, {STATE::PLAYER_PUNCH_ONE, STATE::PLAYER_PUNCH_TWO, STATE::PLAYER_PUNCH_THREE,
                                 STATE::PLAYER_PUNCH_ONE}},
        ComboCase{{21}, {STATE::PLAYER_PUNCH_ONE, STATE::PLAYER_PUNCH_TWO}},
        ComboCase{{22}, {STATE::PLAYER_PUNCH_ONE, STATE::PLAYER_PUNCH_ONE}},
        // From the first punch's fourth frame on, a press starts the next at once.
        ComboCase{{3, 3}, {STATE::PLAYER_PUNCH_ONE, STATE::PLAYER_PUNCH_TWO, STATE::PLAYER_PUNCH_THREE}},
        ComboCase{{2}, {STATE::PLAYER_PUNCH_ONE, STATE::PLAYER_PUNCH_ONE}}));

TEST_F(PlayerAttackTest, FirstPunchLungesSevenUnitsAndHitsOnItsThirdFrame) {
  PlayerManager& p = Standing();
  // Inside the blast rectangle (x + 14 ... x + 34) only once the punch lands.
  BoxManager& vase = Vase(140.0f, -184.0f);
  vase.HITSPACE_LEFT = 6.0f;
  Util::UpdateMapPassMBclear_Object(&vase);
  Util::UpdateMapPassMB_Object(&vase, -1);
  std::vector<float> xs;
  gm->pushPunch = true;
  for (int i = 0; i < 11; ++i) {
    Frame();
    gm->pushPunch = false;
    xs.push_back(p.posX());
    if (i == 1) {
      EXPECT_FALSE(Gone(vase));
    }
    if (i == 2) {
      EXPECT_TRUE(Gone(vase));
    }
  }
  EXPECT_EQ(xs, (std::vector<float>{100, 101, 104, 106, 107, 107, 107, 107, 107, 107, 107}));
  EXPECT_EQ(p.state, STATE::STAND);
  EXPECT_EQ(PlayedCount("punchSE"), 1);
}

TEST_F(PlayerAttackTest, PunchAgainstAWallStillHits) {
  PlayerManager& p = Standing();
  BoxManager& vase = Vase(123.0f, -184.0f);  // flush against the player's right side
  Tap(&GameManager::pushPunch);
  Frame(2);
  EXPECT_EQ(p.posX(), 100.0f);
  EXPECT_TRUE(Gone(vase));
}

// The jump press comes on this frame of the third punch, counted from 0.
class PunchThreeCancelTest : public PlayerAttackTest, public ::testing::WithParamInterface<int> {};

TEST_P(PunchThreeCancelTest, JumpEndsTheThirdPunchFromItsEleventhFrame) {
  const int pressOn = GetParam();
  PlayerManager& p = Standing();
  p.punchKind = 2;
  Tap(&GameManager::pushPunch);
  ASSERT_EQ(p.state, STATE::PLAYER_PUNCH_THREE);
  Frame(pressOn - 1);
  Tap(&GameManager::pushJump);
  if (pressOn < 10) {
    EXPECT_EQ(p.state, STATE::PLAYER_PUNCH_THREE);
    EXPECT_TRUE(p.onGround);
  } else {
    EXPECT_EQ(p.state, STATE::FLOAT);
    EXPECT_GT(p.addPower, 0.0f);
    EXPECT_EQ(p.punchKind, 0);
    EXPECT_TRUE(p.canPunch);
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, PunchThreeCancelTest, ::testing::Values(9, 10));

TEST_F(PlayerAttackTest, ThirdPunchBlastHitsEveryFiveFramesAfterTheJump) {
  PlayerManager& p = Standing();
  p.punchKind = 2;
  // Punches take durability from dynamite instead of breaking it.
  DynamiteManager& vase = Place<DynamiteManager>("dynamite", TYPE::DYNAMITE, 400.0f, -100.0f);
  vase.durabilityNow = 100.0f;
  Tap(&GameManager::pushPunch);
  Frame(9);
  // The blast appears on frame 10 at x + 30; the vase sits inside its rectangle there.
  Util::UpdateMapPassMBclear_Object(&vase);
  vase.SetPosition(p.posX() + 30.0f, p.posY() - 5.0f, 0.0f);
  Util::UpdateMapPassMB_Object(&vase, -1);
  Frame(2);
  Tap(&GameManager::pushJump);  // out of the punch; the blast stays and keeps hitting
  Frame(60);
  EXPECT_FLOAT_EQ(vase.durabilityNow, 100.0f - 9 * 10.0f);
}

TEST_F(PlayerAttackTest, JackHammerHitsEveryFiveFramesWhileHeld) {
  PlayerManager& p = Standing();
  BlockManager* under = nullptr;
  for (BlockManager* b : gm->blockManagerList)
    if (b->posX() == 112.0f) under = b;
  ASSERT_NE(under, nullptr);
  under->durabilityNow = 1000.0f;
  gm->pushJackHammer = true;
  Frame(11);  // hits on its frames 0, 5 and 10
  EXPECT_EQ(p.state, STATE::PLAYER_JACK_HAMMER);
  EXPECT_EQ(PlayedCount("jackHammerSE"), 3);
  gm->pushJackHammer = false;
  Frame();
  EXPECT_EQ(p.state, STATE::STAND);
  EXPECT_EQ(p.jackHammerCount, 0);
}

TEST_F(PlayerAttackTest, DiggingOutTheFloorDropsThePlayer) {
  Block(100.0f, -216.0f);  // the one block under the player, nothing below it
  PlayerManager& p = MakePlayer(100.0f, -184.0f);
  Frame();
  ASSERT_TRUE(p.onGround);
  gm->blockManagerList.front()->durabilityNow = 10.0f;
  gm->pushJackHammer = true;
  Frame();
  EXPECT_EQ(gm->blockNum, 0);
  EXPECT_FALSE(p.onGround);
  EXPECT_EQ(p.airJumpNum, 0);
}

}  // namespace
}  // namespace playertest
