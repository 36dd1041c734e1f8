// What the player's attacks do to transform boxes and dynamite.
#include "objects/dynamite_manager.hpp"
#include "objects/transform_box_manager.hpp"
#include "player_fixture.hpp"

namespace playertest {
namespace {

class PlayerTransformDynamiteTest : public PlayerFixture {};

// A dynamite that a punch or a dig has worn out goes off on its own next step.
struct WearCase {
  bool punch;
  int frames;  // frames of the attack until the hit that uses up its 20 durability
};

class DynamiteWornOut : public PlayerFixture, public ::testing::WithParamInterface<WearCase> {};

TEST_P(DynamiteWornOut, ItExplodesOnItsNextStep) {
  const WearCase c = GetParam();
  Floor(16.0f, 400.0f, -200.0f);
  // Beside the player for a punch, under it for a dig.
  DynamiteManager& d =
      Place<DynamiteManager>("dynamite", TYPE::DYNAMITE, c.punch ? 124.0f : 100.0f, -184.0f);
  d.durabilityNow = 20.0f;
  MakePlayer(100.0f, c.punch ? -184.0f : -152.0f);
  Frame();
  if (c.punch) {
    Tap(&GameManager::pushPunch);
    Frame(c.frames - 2);
  } else {
    gm->pushJackHammer = true;
    Frame(c.frames - 1);
  }
  EXPECT_FALSE(d.inducedExplosion) << "not before the hit that uses it up";
  Frame();
  gm->pushJackHammer = false;
  EXPECT_TRUE(d.inducedExplosion);
  DynamiteCalc(d);
  EXPECT_TRUE(d.gameObject().destroyPending());
  EXPECT_EQ(gm->dynamiteNum, 0);
}

// A first or second punch lands on its third frame; the jackhammer hits every five frames.
INSTANTIATE_TEST_SUITE_P(Attacks, DynamiteWornOut, ::testing::Values(WearCase{true, 3}, WearCase{false, 6}));

// One jackhammer row holding two arms of a box, and not the box: the box takes both hits but
// breaks once, not once for each arm.
TEST_F(PlayerTransformDynamiteTest, ABoxReachedTwiceByOneDigThroughItsArmsBreaksOnce) {
  Floor(16.0f, 400.0f, -264.0f);
  TransformBoxManager& root = Place<TransformBoxManager>("transformBox", TYPE::TRANSFORM_BOX, 400.0f, -100.0f);
  root.durabilityNow = 10.0f;
  root.breakSE = services.assets.AddClip(eng::ClipInfo{"rootBreakSE", "", 0.1f});
  TransformBoxManager* arms[2];
  for (int i = 0; i < 2; ++i)
    arms[i] = &Place<TransformBoxManager>("transformBox", TYPE::TRANSFORM_BOX_MOVE, 96.0f + 8.0f * i, -216.0f);
  for (TransformBoxManager* arm : arms) Util::UpdateMapPassMBclear_Fix(arm);
  for (TransformBoxManager* arm : arms) {
    arm->HITSPACE_LEFT = arm->HITSPACE_RIGHT = 3.0f;
    arm->transformBoxManagerRoot = eng::Handle<TransformBoxManager>(&root);
    Util::UpdateMapPassMB_Fix(arm, -1);
  }
  const eng::Handle<TransformBoxManager> rootHandle(&root);
  MakePlayer(100.0f, -184.0f);
  Frame();
  gm->pushJackHammer = true;
  Frame();
  gm->pushJackHammer = false;
  EXPECT_EQ(PlayedCount("rootBreakSE"), 1);
  EXPECT_EQ(PlayedCount("hitIronSE"), 1);
  EXPECT_EQ(gm->transformBoxNum, 0);
  EXPECT_FALSE(rootHandle.alive());
}

}  // namespace
}  // namespace playertest
