// Making the one box of an attempt: where it goes, when it is refused, and its fade-in.
#include "player_fixture.hpp"

namespace playertest {
namespace {

class PlayerMakeBoxTest : public PlayerFixture {
 protected:
  PlayerManager& Standing(bool faceLeft = false) {
    Floor(16.0f, 400.0f, -200.0f);
    PlayerManager& p = MakePlayer(200.0f, -184.0f, faceLeft);
    Frame();
    return p;
  }
  BoxManager* MadeBox() {
    for (BoxManager* b : gm->boxManagerList)
      if (b->subType == SUB_TYPE::BOX_MAKE) return b;
    return nullptr;
  }
};

// Something in the way at `blockX` pulls the box back towards the player, one unit a try.
struct PlaceCase {
  bool faceLeft;
  float blockX;  // 0 for nothing in the way
  float boxX;    // 0 when refused
};

class MakeBoxPlaceTest : public PlayerMakeBoxTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(MakeBoxPlaceTest, BoxGoesBesideThePlayerOrIsRefused) {
  const PlaceCase& c = GetParam();
  PlayerManager& p = Standing(c.faceLeft);
  if (c.blockX != 0.0f) Block(c.blockX, -184.0f);
  Tap(&GameManager::pushMakeBox);
  BoxManager* box = MadeBox();
  if (c.boxX == 0.0f) {
    EXPECT_EQ(box, nullptr);
    EXPECT_EQ(p.state, STATE::STAND);
    EXPECT_EQ(PlayedCount("noMakeBoxSE"), 1);
    return;
  }
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->posX(), c.boxX);
  EXPECT_EQ(box->posY(), -184.0f);
  EXPECT_EQ(box->ID, GameManager::BOX_ID_BASE + box->index);
  EXPECT_EQ(p.state, STATE::PLAYER_MAKE);
  EXPECT_EQ(gm->makeBoxNum, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Spaces, MakeBoxPlaceTest,
    ::testing::Values(PlaceCase{false, 0.0f, 232.0f}, PlaceCase{true, 0.0f, 168.0f},
                      // a block whose left edge is at x + 45: the box is pulled back 3 units
                      PlaceCase{false, 261.0f, 229.0f},
                      // with its left edge at x + 7 no try fits
                      PlaceCase{false, 223.0f, 0.0f}, PlaceCase{false, 250.0f, 0.0f}));

TEST_F(PlayerMakeBoxTest, SecondPressIsRefusedEvenAfterTheBoxIsGone) {
  Standing();
  Tap(&GameManager::pushMakeBox);
  Frame(12);
  BoxManager* box = MadeBox();
  ASSERT_NE(box, nullptr);
  Common::DestroyProcess(box, -1, true);
  Frame();
  Tap(&GameManager::pushMakeBox);
  EXPECT_EQ(MadeBox(), nullptr);
  EXPECT_EQ(PlayedCount("noMakeBoxSE"), 1);
}

TEST_F(PlayerMakeBoxTest, MakingInTheAirHangsElevenFramesThenFalls) {
  PlayerManager& p = Standing();
  Tap(&GameManager::pushJump);
  Frame(5);
  const float y = p.posY();
  Tap(&GameManager::pushMakeBox);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(p.posY(), y);
    Frame();
  }
  EXPECT_EQ(p.state, STATE::FLOAT);
  Frame(5);  // from rest: a unit down once the speed passes 1
  EXPECT_LT(p.posY(), y);
}

TEST_F(PlayerMakeBoxTest, MadeBoxIsHiddenAndHeavierUntilItsFadeInEnds) {
  Standing();
  gm->stageColor = {255, 200, 200, 255};
  Tap(&GameManager::pushMakeBox);
  BoxManager* box = MadeBox();
  ASSERT_NE(box, nullptr);
  EXPECT_FLOAT_EQ(box->gravity, gm->gravity + 0.1f);
  EXPECT_EQ(box->sprite->color.a, 0);
  Frame(11);
  EXPECT_FLOAT_EQ(box->gravity, gm->gravity);
  EXPECT_EQ(box->sprite->color, gm->stageColor);
}

TEST_F(PlayerMakeBoxTest, JackHammerWearsDownAMadeBoxAndBreaksItWithoutDebris) {
  PlayerManager& p = Standing();
  Tap(&GameManager::pushMakeBox);
  Frame(30);
  BoxManager* box = MadeBox();
  ASSERT_NE(box, nullptr);
  box->durabilityNow = 10.0f;
  // Stand on it and dig.
  Util::UpdateMapPassMBclear_Player(&p);
  p.SetPosition(box->posX(), box->posY() + 32.0f, 0.0f);
  Util::UpdateMapPassMB_Player(&p, -1);
  gm->pushJackHammer = true;
  Frame();
  EXPECT_EQ(MadeBox(), nullptr);
  EXPECT_EQ(PlayedCount("breakMakeBoxSE"), 1);
  EXPECT_TRUE(worldtest::LiveComponents<DebrisManager>(world).empty());
}

}  // namespace
}  // namespace playertest
