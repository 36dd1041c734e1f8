// Transform boxes placed by hand: the cycle's phases, the arms' growth, masks and catch-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "stage_objects_fixture.hpp"

namespace objectstest {
namespace {

// A box hanging in the air at (160, -200): its top face is y -184, its bottom -216.
constexpr float BOX_X = 160.0f;
constexpr float BOX_Y = -200.0f;
constexpr float BOX_TOP = BOX_Y + 16.0f;

class TransformBoxTest : public StageObjectsFixture {
 protected:
  TransformBoxTest() : box(TransformBox(BOX_X, BOX_Y)), player(Player(600.0f, -300.0f)) {}

  void Punch() { PunchTransformBox(player, &box, &box); }
  // Frames until the box enters `state`; -1 when it does not within `limit`.
  int FramesUntil(STATE state, int limit = 200) {
    for (int n = 1; n <= limit; ++n) {
      Frame();
      if (box.state == state) return n;
    }
    return -1;
  }
  TransformBoxManager* Arm(const eng::Handle<TransformBoxManager>& h) { return h.get(); }
  int32_t FixAt(float x, float y) { return Cell(gm->mapPassFix, x, y); }
  eng::ImageId Shown(const ManagerBase& mb) { return mb.sprite->sprite; }

  TransformBoxManager& box;
  PlayerManager& player;
};

TEST_F(TransformBoxTest, TheCyclesPhasesLastTwentyOneFramesAndShowTheirImages) {
  Punch();
  EXPECT_TRUE(box.transformBoxAction);
  EXPECT_EQ(box.state, STATE::TRANSFORM_BOX_START);
  EXPECT_TRUE(box.notChange);
  EXPECT_EQ(PlayedCount("transformStartSE"), 1);

  // The start: images 0 to 4 on its frames 1, 3, 5, 7, 9.
  struct Step {
    int frame;
    int image;
  };
  int frame = 0;
  for (const Step& s : {Step{1, 0}, Step{3, 1}, Step{5, 2}, Step{7, 3}, Step{9, 4}}) {
    Frame(s.frame - frame);
    frame = s.frame;
    EXPECT_EQ(Shown(box), Image("transformBox.sprites", s.image)) << "frame " << s.frame;
  }
  Frame(20 - frame);
  EXPECT_EQ(box.state, STATE::TRANSFORM_BOX_START) << "still starting on its 20th frame";
  Frame();
  EXPECT_EQ(box.state, STATE::TRANSFORM_BOX_ROTA_TO_V);
  EXPECT_EQ(FramesUntil(STATE::TRANSFORM_BOX_MOVE_V_GO), 21);
  EXPECT_EQ(box.spriteNum, 9) << "the turn showed images 5 to 8";

  // Out until a punch, which the box accepts only from the go phase's first frame.
  Frame(100);
  EXPECT_EQ(box.state, STATE::TRANSFORM_BOX_MOVE_V_GO);
  EXPECT_EQ(Shown(box), Image("transformBox.spritesTransform", 1));
  Punch();
  Frame();
  EXPECT_EQ(box.state, STATE::TRANSFORM_BOX_MOVE_V_BACK);
  EXPECT_EQ(FramesUntil(STATE::TRANSFORM_BOX_ROTA_TO_H), 21);
  EXPECT_EQ(Shown(box), Image("transformBox.sprites", 8));
  EXPECT_EQ(FramesUntil(STATE::TRANSFORM_BOX_MOVE_H_GO), 21);
  EXPECT_EQ(box.spriteNum, 13) << "the turn to the horizontal showed images 9 to 12";
  Frame();
  EXPECT_EQ(Shown(box), Image("transformBox.spritesTransform", 3));
  Punch();
  Frame();
  EXPECT_EQ(box.state, STATE::TRANSFORM_BOX_MOVE_H_BACK);
  EXPECT_EQ(FramesUntil(STATE::TRANSFORM_BOX_ROTA_TO_V), 21);
  EXPECT_EQ(Shown(box), Image("transformBox.sprites", 12));
  EXPECT_EQ(box.spriteNum, 5) << "the next turn to the vertical starts over at image 5";
}

TEST_F(TransformBoxTest, APunchWhileIgnoredChangesNothing) {
  Punch();
  Frame(10);
  ClearPlayed();
  Punch();
  EXPECT_EQ(PlayedCount("transformStartSE"), 0);
  EXPECT_EQ(FramesUntil(STATE::TRANSFORM_BOX_MOVE_V_GO), 32);
  Frame(5);
  EXPECT_EQ(box.state, STATE::TRANSFORM_BOX_MOVE_V_GO) << "the early punch did not end the go phase";
}

TEST_F(TransformBoxTest, ArmsGrowInBurstsOnTheFixGridAndShrinkBack) {
  Punch();
  ASSERT_EQ(FramesUntil(STATE::TRANSFORM_BOX_MOVE_V_GO), 42);
  // Frame k of the go phase runs its counter k - 1: bursts of 3, 10, 16, 2 and 1 units.
  const float lengths[] = {3, 3, 13, 13, 29, 29, 31, 31, 32, 32, 32};
  for (size_t k = 0; k < std::size(lengths); ++k) {
    Frame();
    SCOPED_TRACE(k);
    TransformBoxManager* up = Arm(box.transformBoxManagerMoveUp);
    TransformBoxManager* down = Arm(box.transformBoxManagerMoveDown);
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(up->ArmLength(), lengths[k]);
    EXPECT_EQ(down->ArmLength(), lengths[k]);
    EXPECT_EQ(up->posY(), BOX_Y + lengths[k]) << "the arm's position travels with its tip";
  }
  TransformBoxManager* up = Arm(box.transformBoxManagerMoveUp);
  TransformBoxManager* down = Arm(box.transformBoxManagerMoveDown);
  // The arms' bodies reach from the box's faces to their tips, and no further.
  EXPECT_EQ(FixAt(BOX_X, BOX_TOP + 0.5f), up->ID);
  EXPECT_EQ(FixAt(BOX_X, BOX_TOP + 31.5f), up->ID);
  EXPECT_EQ(FixAt(BOX_X, BOX_TOP + 32.5f), 0);
  EXPECT_EQ(FixAt(BOX_X, BOX_Y - 16.5f), down->ID);
  EXPECT_EQ(FixAt(BOX_X, BOX_Y - 47.5f), down->ID);
  EXPECT_EQ(FixAt(BOX_X, BOX_Y - 48.5f), 0);
  EXPECT_EQ(FixAt(BOX_X, BOX_Y), box.ID);
  EXPECT_EQ(up->transformBoxManagerRoot.get(), &box);
  EXPECT_EQ(up->ID, GameManager::TRANSFORM_BOX_ID_BASE + up->index);
  EXPECT_EQ(gm->transformBoxNum, 3);
  EXPECT_EQ(box.spritesDebrisSet.images(), services.assets.Sprites("transformBox.spritesDebrisRootAndSubTwo").images());
  EXPECT_EQ(up->spritesDebrisSet.images(), services.assets.Sprites("transformBox.spritesDebrisSub").images());

  Punch();
  ASSERT_EQ(FramesUntil(STATE::TRANSFORM_BOX_ROTA_TO_H), 22);
  EXPECT_EQ(up->ArmLength(), 0.0f);
  EXPECT_EQ(down->ArmLength(), 0.0f);
  EXPECT_EQ(up->posY(), BOX_Y);
  EXPECT_EQ(Shown(*up), eng::NO_IMAGE) << "hidden once back";
  EXPECT_EQ(FixAt(BOX_X, BOX_TOP + 0.5f), 0);
  EXPECT_EQ(FixAt(BOX_X, BOX_Y - 16.5f), 0);

  // The horizontal arms are made on the next go phase; the box's debris is then its own alone.
  ASSERT_EQ(FramesUntil(STATE::TRANSFORM_BOX_MOVE_H_GO), 21);
  Frame(9);
  TransformBoxManager* left = Arm(box.transformBoxManagerMoveLeft);
  TransformBoxManager* right = Arm(box.transformBoxManagerMoveRight);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->ArmLength(), 32.0f);
  EXPECT_EQ(right->ArmLength(), 32.0f);
  EXPECT_EQ(FixAt(BOX_X - 48.0f + 0.5f, BOX_Y), left->ID);
  EXPECT_EQ(FixAt(BOX_X + 47.5f, BOX_Y), right->ID);
  EXPECT_EQ(gm->transformBoxNum, 5);
  EXPECT_EQ(box.spritesDebrisSet.images(), services.assets.Sprites("transformBox.spritesDebrisRootOnly").images());

  // Made once: the next vertical phase uses the same arms again.
  Punch();
  ASSERT_EQ(FramesUntil(STATE::TRANSFORM_BOX_MOVE_V_GO), 22 + 21);
  Frame(9);
  EXPECT_EQ(Arm(box.transformBoxManagerMoveUp), up);
  EXPECT_EQ(up->ArmLength(), 32.0f);
  EXPECT_EQ(gm->transformBoxNum, 5);
}

TEST_F(TransformBoxTest, EachArmDrawsOnlyInsideItsOwnMask) {
  Punch();
  ASSERT_EQ(FramesUntil(STATE::TRANSFORM_BOX_MOVE_V_GO), 42);
  Frame(60);
  Punch();
  ASSERT_EQ(FramesUntil(STATE::TRANSFORM_BOX_MOVE_H_GO), 43);
  Frame();
  const struct {
    const eng::Handle<TransformBoxManager>& arm;
    int maskImage;
    int armImage;
  } cases[] = {{box.transformBoxManagerMoveUp, 1, 4},
               {box.transformBoxManagerMoveDown, 2, 5},
               {box.transformBoxManagerMoveLeft, 3, 6},
               {box.transformBoxManagerMoveRight, 4, 7}};
  std::vector<int32_t> orders;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maskImage);
    TransformBoxManager* arm = c.arm.get();
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->sprite->maskInteraction, eng::MaskInteraction::VisibleInsideMask);
    EXPECT_LT(arm->sprite->sortingOrder, box.sprite->sortingOrder) << "arms come out from behind the box";
    orders.push_back(arm->sprite->sortingOrder);
    const MaskManager* own = nullptr;
    for (const eng::Handle<MaskManager>& h : gm->maskManagerList) {
      const MaskManager* m = h.get();
      if (m == nullptr) continue;
      const bool covers = m->spriteMask->Covers(arm->sprite->sortingLayer, arm->sprite->sortingOrder);
      if (m->maskedObject.get() == arm) {
        own = m;
        EXPECT_TRUE(covers);
      } else {
        EXPECT_FALSE(covers) << "another arm's mask clips this arm";
      }
      EXPECT_FALSE(m->spriteMask->Covers(box.sprite->sortingLayer, box.sprite->sortingOrder));
    }
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->spriteMask->sprite, Image("mask.sprites", c.maskImage));
    EXPECT_EQ(own->gameObject().transform.x, BOX_X);
    EXPECT_EQ(own->gameObject().transform.y, BOX_Y);
  }
  // Vertical arms hidden, horizontal ones shown.
  EXPECT_EQ(Shown(*cases[0].arm.get()), eng::NO_IMAGE);
  EXPECT_EQ(Shown(*cases[2].arm.get()), Image("transformBox.spritesTransform", 6));
  std::sort(orders.begin(), orders.end());
  EXPECT_EQ(std::unique(orders.begin(), orders.end()), orders.end());
  EXPECT_EQ(gm->maskNum, 4);
}

TEST_F(TransformBoxTest, SmokesRideWithTheArmsAndGo) {
  Punch();
  ASSERT_EQ(FramesUntil(STATE::TRANSFORM_BOX_MOVE_V_GO), 42);
  EXPECT_EQ(Live<TransformBoxSmokeEffectManager>(), 0u);
  Frame();
  EXPECT_EQ(Live<TransformBoxSmokeEffectManager>(), 4u) << "two for each arm";
  // From their first step on, the frame after they are made, they follow their arms.
  Frame(2);
  const TransformBoxManager* up = Arm(box.transformBoxManagerMoveUp);
  int followingUp = 0;
  for (TransformBoxSmokeEffectManager* smoke : worldtest::LiveComponents<TransformBoxSmokeEffectManager>(world)) {
    if (smoke->transformBoxManager.get() != up) continue;
    ++followingUp;
    EXPECT_EQ(smoke->gameObject().transform.y, up->posY() - 7.0f);
    EXPECT_EQ(std::abs(smoke->gameObject().transform.x - up->posX()), 13.0f);
  }
  EXPECT_EQ(followingUp, 2);
  // Four images at two frames each.
  Frame(6);
  EXPECT_EQ(Live<TransformBoxSmokeEffectManager>(), 4u);
  Frame();
  EXPECT_EQ(Live<TransformBoxSmokeEffectManager>(), 0u);
}

TEST_F(TransformBoxTest, ABlockedArmRetriesAndCatchesUpByReplayingTheScheduleTail) {
  struct Case {
    float x;
    float room;  // units free above the box
    std::vector<bool> scheduled;  // the catch-up waits after counters 9 to 12, the way blocked
    std::vector<float> lengths;  // from counter 13 on, the way free
  };
  const Case cases[] = {
      // 12 short: a burst of 9 every two frames while blocked; once free 9, then 2, then 1.
      {BOX_X, 20, {true, false, true, false}, {20, 29, 29, 31, 31, 32, 32}},
      // 30 or more short: a burst every frame, then the schedule's tail from its first entry.
      {400, 0, {false, false, false, false}, {3, 3, 13, 13, 29, 29, 31, 31, 32}},
  };
  std::vector<TransformBoxManager*> boxes;
  std::vector<BlockManager*> blocks;
  for (const Case& c : cases) {
    boxes.push_back(c.x == BOX_X ? &box : &TransformBox(c.x, BOX_Y));
    blocks.push_back(&Block(c.x, BOX_TOP + c.room + 16.0f));
    PunchTransformBox(player, boxes.back(), boxes.back());
  }
  ASSERT_EQ(FramesUntil(STATE::TRANSFORM_BOX_MOVE_V_GO), 42);
  Frame(9);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(boxes[i]->transformBoxManagerMoveUp.get()->ArmLength(), cases[i].room);
  for (size_t k = 0; k < 4; ++k) {
    Frame();
    for (size_t i = 0; i < std::size(cases); ++i) {
      const TransformBoxManager* up = boxes[i]->transformBoxManagerMoveUp.get();
      EXPECT_EQ(up->ArmLength(), cases[i].room) << "case " << i << ", counter " << 9 + k;
      EXPECT_EQ(up->actionGoRemainNextFlag, cases[i].scheduled[k]) << "case " << i << ", counter " << 9 + k;
    }
  }
  for (BlockManager* b : blocks) Common::DestroyProcess(b, -1, true);
  for (size_t k = 0; k < 9; ++k) {
    Frame();
    for (size_t i = 0; i < std::size(cases); ++i) {
      const std::vector<float>& lengths = cases[i].lengths;
      const float expected = lengths[std::min(k, lengths.size() - 1)];
      EXPECT_EQ(boxes[i]->transformBoxManagerMoveUp.get()->ArmLength(), expected)
          << "case " << i << ", counter " << 13 + k;
    }
  }
  EXPECT_EQ(box.transformBoxManagerMoveDown.get()->ArmLength(), 32.0f) << "the free arm was never held back";
}

// A punch that ends a go phase while a catch-up burst is pending: the burst belongs to that
// phase and never lands in a later one, where it would push the arm past its length.
TEST_F(TransformBoxTest, APendingCatchUpDiesWithItsGoPhase) {
  BlockManager* block = &Block(BOX_X, BOX_TOP + 3.0f + 16.0f);
  Punch();
  ASSERT_EQ(FramesUntil(STATE::TRANSFORM_BOX_MOVE_V_GO), 42);
  // Counter 10 fires a burst of 10 in vain; counter 11 schedules the next, and the punch of
  // counter 10's frame ends the phase there.
  Frame(11);
  TransformBoxManager* up = box.transformBoxManagerMoveUp.get();
  ASSERT_EQ(up->ArmLength(), 3.0f);
  ASSERT_FALSE(up->actionGoRemainNextFlag);
  Punch();
  Frame();
  ASSERT_EQ(box.state, STATE::TRANSFORM_BOX_MOVE_V_BACK);
  EXPECT_FALSE(up->actionGoRemainNextFlag);

  // Round to the next vertical phase, where the arm is blocked 30 units out until counter 9.
  ASSERT_NE(FramesUntil(STATE::TRANSFORM_BOX_MOVE_H_GO), -1);
  Frame();
  Punch();
  Common::DestroyProcess(block, -1, true);
  block = &Block(BOX_X, BOX_TOP + 30.0f + 16.0f);
  ASSERT_NE(FramesUntil(STATE::TRANSFORM_BOX_MOVE_V_GO), -1);
  Frame(8);
  ASSERT_EQ(up->ArmLength(), 30.0f);
  Common::DestroyProcess(block, -1, true);
  float longest = 0.0f;
  for (int k = 0; k < 10; ++k) {
    Frame();
    longest = std::max(longest, up->ArmLength());
  }
  EXPECT_EQ(longest, 32.0f);
  EXPECT_EQ(up->ArmLength(), 32.0f);
  EXPECT_EQ(FixAt(BOX_X, BOX_TOP + 32.5f), 0) << "no cell of the arm beyond its length";
}

// A down arm stepping on a dynamite switch presses it unit by unit and follows it down; the
// fully pressed switch lights the dynamite and then holds the arm.
TEST_F(TransformBoxTest, ADownArmPressesTheDynamiteSwitchUnderIt) {
  Floor(16, 624, -320);
  DynamiteSwitchManager& sw = DynamiteSwitch(300, -304.0f);
  DynamiteManager& dynamite = Dynamite(560, -304);
  TransformBoxManager& low = TransformBox(300, -294.0f + 10.0f + 16.0f);
  PunchTransformBox(player, &low, &low);
  Frame(42 + 60);
  EXPECT_EQ(low.state, STATE::TRANSFORM_BOX_MOVE_V_GO);
  const TransformBoxManager* down = low.transformBoxManagerMoveDown.get();
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(sw.ImageOfTop(), 8);
  EXPECT_TRUE(sw.buttonOnFlag);
  EXPECT_TRUE(dynamite.onFlag);
  EXPECT_EQ(down->ArmLength(), 18.0f) << "10 units of air, then 8 pressed";
  EXPECT_EQ(down->posY() - down->HITSPACE_DOWN, sw.posY() + sw.HITSPACE_UP) << "resting on the switch's top";
  EXPECT_EQ(PlayedCount("dynamiteSwitchSE"), 1);
}

TEST_F(TransformBoxTest, HorizontalArmsNeverPressSwitches) {
  Floor(16, 624, -320);
  // A switch lying beside the box against a wall: the right arm is blocked by it.
  TransformBoxManager& low = TransformBox(300, -304.0f);
  DynamiteSwitchManager& sw = DynamiteSwitch(300 + 16.0f + 9.0f, -304.0f);
  Block(300 + 16.0f + 18.0f + 16.0f, -304.0f);
  PunchTransformBox(player, &low, &low);
  for (int n = 0; n < 300 && low.state != STATE::TRANSFORM_BOX_MOVE_H_GO; ++n) {
    Frame();
    if (low.state == STATE::TRANSFORM_BOX_MOVE_V_GO && low.transformBoxMoveGoCount == 20)
      PunchTransformBox(player, &low, &low);
  }
  ASSERT_EQ(low.state, STATE::TRANSFORM_BOX_MOVE_H_GO);
  Frame(40);
  EXPECT_EQ(sw.ImageOfTop(), 0);
  EXPECT_EQ(low.transformBoxManagerMoveRight.get()->ArmLength(), 0.0f);
  EXPECT_EQ(low.transformBoxManagerMoveLeft.get()->ArmLength(), 32.0f);
}

}  // namespace
}  // namespace objectstest
