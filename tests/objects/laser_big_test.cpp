// Big lasers: the battery's cycle, the charge effect that makes the beam, and the beam's trace,
// push, kill and lingering end; the bonus stage's battery that only steers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "laser_fixture.hpp"

namespace lasertest {
namespace {

// Drives big-laser batteries frame by frame and checks their charge cycle and what their beams do
// to boxes, vases and the player. A frame is StepBig, which walks the batteries and then the
// beams, followed by EndFrame, where effects step and removed objects go; a test that needs the
// state in between calls the two halves itself. The battery's count is the clock: it holds the
// number of the frame about to run, so a count of 41 means frame 40 is done. BigBeam returns the
// front of the beam list, so a test that looks for a new beam must first be rid of the old one.
class BigLaser : public LaserFixture {
 protected:
  void Frame() {
    StepBig();
    EndFrame();
  }
  // Runs whole frames until the battery's count (its frame in the cycle) reaches `count`.
  void RunUntilCount(const LaserBigBatteryManager& b, int32_t count) {
    // The count is tested before the first frame, so a battery already there runs none. A count
    // just passed comes up again only in the next cycle, and the guard ends the loop after 2000
    // frames if it does not come up.
    for (int guard = 0; b.count != count && guard < 2000; ++guard) Frame();
  }
  // Runs until the battery has a beam; the frame it was made.
  int32_t RunUntilBeam(const LaserBigBatteryManager& b) {
    // By the time this returns the beam has had its first trace, so callers can read its length
    // and its first push at once.
    for (int guard = 0; BigBeam() == nullptr && guard < 2000; ++guard) Frame();
    return b.count - 1;
  }
  // Counts by template name and leaves out objects that are marked for removal but still in the
  // registry.
  int Live(const std::string& name) const {
    return static_cast<int>(std::count_if(world.objects().begin(), world.objects().end(), [&](const auto& o) {
      return o->name == name && !o->destroyPending();
    }));
  }
};

// The marks are running sums: charge one start, interval1 twice, shotInterval, interval2 twice,
// then chargeEndWait. For the second case that is 50, 90, 130, 306, 402, 498 and 578. Its two
// intervals differ, 40 and 96, so swapping them would show, and so would using one of them in
// place of the other.
TEST_F(BigLaser, PhasesTurnOnTheirMarks) {
  struct Timings {
    const char* name;
    int32_t chargeOneStart, interval1, interval2, shotInterval, chargeEndWait;
    int32_t marks[7];  // charge one, charge two, shot, shot end, cool-down one, rest, cycle end
    int32_t chargeEffectFrame;
    int32_t beamFrame;
  };
  const Timings cases[] = {
      {"template", 32, 64, 32, 128, 32, {32, 96, 160, 288, 320, 352, 384}, 40, 165},
      {"code 1209", 50, 40, 96, 176, 80, {50, 90, 130, 306, 402, 498, 578}, 50, 136},
  };
  for (const Timings& t : cases) {
    SCOPED_TRACE(t.name);
    LaserBigBatteryManager& b = Big(320.0f, -100.0f, -1.0f);
    b.chargeOneStart = t.chargeOneStart;
    b.interval1 = t.interval1;
    b.interval2 = t.interval2;
    b.shotInterval = t.shotInterval;
    b.chargeEndWait = t.chargeEndWait;
    b.liftSpeed = b.normalLiftSpeed;  // as the builder leaves a lift
    // Big has already derived marks from the template's timings, so they must be derived again
    // once the fields above are changed.
    b.SetChargeStart();
    const int32_t derived[7] = {b.chargeOneStart, b.chargeTwoStart, b.shotStart, b.shotEnd,
                                b.chargeTwoEnd,   b.chargeOneEnd,   b.chargeEnd};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(derived[i], t.marks[i]) << "mark " << i;

    // The phase after each frame of the cycle, with the lift speed it gives.
    const CHARGE_STATE phaseFrom[7] = {CHARGE_STATE::CHARGE_ONE, CHARGE_STATE::CHARGE_TWO, CHARGE_STATE::SHOT,
                                       CHARGE_STATE::CHARGE_TWO, CHARGE_STATE::CHARGE_ONE, CHARGE_STATE::NONE,
                                       CHARGE_STATE::NONE};
    int32_t effectFrame = -1;
    int32_t beamFrame = -1;
    // The upper bound is inclusive: the frame on the cycle-end mark has to run too, since it is
    // the one that sets the count back to 0.
    for (int32_t frame = 0; frame <= t.marks[6]; ++frame) {
      // Taken before the step so that a phase change can be pinned to one frame: on the frame
      // before a mark the phase must stay as it was, and on the mark itself it must be the new
      // one.
      const CHARGE_STATE before = b.chargeState;
      StepBig();
      // Looked for between the two halves of the frame, so something created during EndFrame would
      // be recorded under the next frame's number.
      if (effectFrame < 0 && b.laserBigChargeEffectManager.get() != nullptr) effectFrame = frame;
      if (beamFrame < 0 && BigBeam() != nullptr) beamFrame = frame;
      EndFrame();
      for (int i = 0; i < 7; ++i) {
        if (frame == t.marks[i] - 1) {
          EXPECT_EQ(b.chargeState, before) << "frame " << frame;
        }
        if (frame == t.marks[i]) {
          EXPECT_EQ(b.chargeState, phaseFrom[i]) << "frame " << frame;
        }
      }
      // The shot mark belongs to the firing phase and the shot-end mark does not: with the
      // template's timings the lift runs at speed 1 on frames 160 to 287 and at 2 on the others.
      const bool firing = frame >= t.marks[2] && frame < t.marks[3];
      ASSERT_EQ(b.liftSpeed, firing ? 1 : 2) << "frame " << frame;
    }
    EXPECT_EQ(effectFrame, t.chargeEffectFrame);
    EXPECT_EQ(beamFrame, t.beamFrame) << "five charge images loop, three more end the charge";
    // The cycle starts again: the frame after its end is frame 0.
    EXPECT_EQ(b.count, 0);
    EXPECT_FALSE(b.chargeEffectFlag);
    // One past the mark, because the count names the next frame: the frame on the mark itself must
    // have run before the phase is read.
    RunUntilCount(b, t.marks[0] + 1);
    EXPECT_EQ(b.chargeState, CHARGE_STATE::CHARGE_ONE);
    DestroyLaserBigChargeEffect(&b);
    // The next case places its battery on the same spot, so this one has to be gone first.
    Common::DestroyProcess(&b, -1, true);
    EndFrame();
    EndFrame();
  }
}

// The battery's dir picks the way: -1 left, 1 right, 0 down, 2 up, with y growing upwards. The
// beam's origin lies 16 units from the battery's centre that way, and rotation 0 is a beam
// pointing left.
TEST_F(BigLaser, TheBeamLeavesTheMouthInTheBatterysDirection) {
  struct Case {
    float dir;
    MOVE_STATE way;
    float rotation;
    float dx, dy;
    float up, down, left, right;  // the three across and behind
  };
  const Case cases[] = {
      {-1.0f, MOVE_STATE::LEFT, 0.0f, -16.0f, 0.0f, 3, 3, 0, 0},
      {1.0f, MOVE_STATE::RIGHT, 180.0f, 16.0f, 0.0f, 3, 3, 0, 0},
      {0.0f, MOVE_STATE::DOWN, 90.0f, 0.0f, -16.0f, 0, 0, 3, 3},
      {2.0f, MOVE_STATE::UP, -90.0f, 0.0f, 16.0f, 0, 0, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    LaserBigBatteryManager& b = Big(320.0f, -180.0f, c.dir);
    RunUntilBeam(b);
    LaserBigBulletManager* beam = BigBeam();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->moveState, c.way);
    EXPECT_EQ(beam->dir, c.dir);
    EXPECT_EQ(beam->pushSpeed, 0.53f);
    EXPECT_EQ(beam->pushPower, 999.0f);
    EXPECT_EQ(beam->weight, 0.0f);
    EXPECT_EQ(beam->gameObject().transform.rotation, c.rotation);
    EXPECT_EQ(beam->posX(), 320.0f + c.dx);
    EXPECT_EQ(beam->posY(), -180.0f + c.dy);
    // Only the two sides across the beam are compared; the zeros the table holds for the sides
    // along it are not looked at.
    if (c.way == MOVE_STATE::LEFT || c.way == MOVE_STATE::RIGHT) {
      EXPECT_EQ(beam->HITSPACE_UP, c.up);
      EXPECT_EQ(beam->HITSPACE_DOWN, c.down);
    } else {
      EXPECT_EQ(beam->HITSPACE_LEFT, c.left);
      EXPECT_EQ(beam->HITSPACE_RIGHT, c.right);
    }
    // Nothing in the way: the whole length, the body from 6 units beyond the origin.
    EXPECT_EQ(beam->Length(), 768.0f);
    const LaserBigBulletLaserMainManager* body = beam->laserBigBulletLaserMainManager.get();
    ASSERT_NE(body, nullptr);
    // The drawn body starts 6 units beyond the beam's origin, so it is 768 - 6 = 762 long and
    // begins 16 + 6 = 22 units from the battery's centre. The factor 22/16 below turns the 16-unit
    // offset into that distance.
    EXPECT_EQ(body->gameObject().transform.scaleX, 762.0f);
    EXPECT_EQ(body->gameObject().transform.x, 320.0f + c.dx * 22.0f / 16.0f);
    EXPECT_EQ(body->gameObject().transform.y, -180.0f + c.dy * 22.0f / 16.0f);
    EXPECT_EQ(body->gameObject().transform.rotation, c.rotation);
    EXPECT_EQ(body->sprite->color.a, 255);
    // Dividing the offset by 16 leaves a unit step in the beam's direction. For the left case the
    // origin is 320 - 16 = 304 and the tip 304 - 768 = -464.
    const eng::Transform& tip = beam->laserBigHitEffectManager->gameObject().transform;
    EXPECT_EQ(tip.x, beam->posX() + c.dx / 16.0f * 768.0f);
    EXPECT_EQ(tip.y, beam->posY() + c.dy / 16.0f * 768.0f);
    DestroyLaserBigChargeEffect(&b);
    Common::DestroyProcess(&b, -1, true);
    Frame();
    Frame();
    EXPECT_TRUE(gm->laserBigBulletManagerList.empty()) << "its beam goes with the battery";
    EndFrame();
    // Tip, body, root image and mask are objects of their own, so the beam leaving its list does
    // not show that they went too.
    EXPECT_EQ(Live("laserBigHitEffectTemplate"), 0);
    EXPECT_EQ(Live("laserBigBulletLaserMainTemplate"), 0);
    EXPECT_EQ(Live("laserBigBulletRootTemplate"), 0);
    EXPECT_EQ(Live("maskTemplate"), 0);
  }
}

// A mask hides the body whose layer and sorting order it covers. If two bodies shared an order,
// one beam's mask would cut into the other beam as well.
TEST_F(BigLaser, EachBeamsBodySortsApartForItsOwnMask) {
  LaserBigBatteryManager& a = Big(320.0f, -100.0f, -1.0f);
  Big(320.0f, -200.0f, -1.0f);
  // Both batteries have the same timings and were placed together, so waiting for the first one's
  // beam brings the second one's too.
  RunUntilBeam(a);
  ASSERT_EQ(gm->laserBigBulletManagerList.size(), 2u);
  const int32_t order0 = gm->laserBigBulletManagerList[0]->laserBigBulletLaserMainManager->sprite->sortingOrder;
  const int32_t order1 = gm->laserBigBulletManagerList[1]->laserBigBulletLaserMainManager->sprite->sortingOrder;
  EXPECT_NE(order0, order1);
  for (const LaserBigBulletManager* beam : gm->laserBigBulletManagerList) {
    const MaskManager* mask = beam->laserBigHitEffectManager->maskManager.get();
    ASSERT_NE(mask, nullptr);
    const eng::SpriteRenderer* body = beam->laserBigBulletLaserMainManager->sprite;
    EXPECT_EQ(body->maskInteraction, eng::MaskInteraction::VisibleOutsideMask);
    EXPECT_TRUE(mask->spriteMask->Covers(body->sortingLayer, body->sortingOrder));
    EXPECT_EQ(beam->laserBigBulletRootManager->sprite->sortingOrder, body->sortingOrder);
  }
  EXPECT_EQ(gm->maskNum, 2);
}

TEST_F(BigLaser, WhatSitsAtTheTipIsPushedHarderEveryFrameUpToFive) {
  LaserBigBatteryManager& b = Big(400.0f, -200.0f, -1.0f);
  // The beam leaves the mouth at x 384 and first meets the box's right edge at 315.
  BoxManager& box = Box(300.0f, -200.0f, SUB_TYPE::BOX_VASE_IRON);
  // A punching box in the beam's way and its arm away from it.
  auto& arm = Place<PunchingBoxManager>("punchingBoxTemplate", TYPE::PUNCHING_BOX_PUNCH, 100.0f, -300.0f);
  RunUntilBeam(b);
  LaserBigBulletManager* beam = BigBeam();
  ASSERT_NE(beam, nullptr);
  // The trace stops one unit short of the box: from 384 to 316 is 68.
  EXPECT_EQ(beam->Length(), 68.0f);
  EXPECT_FLOAT_EQ(box.laserPushSpeedLeft, 0.53f);
  // The first push came with the beam's first frame, so this starts at the second. Each frame adds
  // 0.53: the ninth gives 4.77, and the tenth would give 5.3 but is held at 5.
  for (int frame = 2; frame <= 12; ++frame) {
    // Set again before every frame to show that each push clears it, not just the first.
    box.laserPushPutOnFlag = true;
    Frame();
    EXPECT_FALSE(box.laserPushPutOnFlag);
    if (frame < 10) {
      EXPECT_FLOAT_EQ(box.laserPushSpeedLeft, 0.53f * static_cast<float>(frame)) << frame;
    } else {
      EXPECT_EQ(box.laserPushSpeedLeft, 5.0f) << frame;
    }
  }
  // Only the speed in the beam's own direction grows. The arm is not linked to anything yet and
  // stands clear of the beam, so it gets nothing.
  EXPECT_EQ(box.laserPushSpeedRight, 0.0f);
  EXPECT_EQ(box.laserPushSpeedUp, 0.0f);
  EXPECT_EQ(arm.laserPushSpeedLeft, 0.0f);

  // A punching box and its arm are pushed together.
  Common::DestroyProcess(&box, -1, true);
  auto& root = Place<PunchingBoxManager>("punchingBoxTemplate", TYPE::PUNCHING_BOX, 300.0f, -200.0f);
  // The link is set both ways. The arm still stands at (100, -300), out of the beam, so the speed
  // it gets can only come through its root, which is the part that is hit.
  root.punchingBoxManager = eng::Handle<PunchingBoxManager>(&arm);
  arm.punchingBoxManager = eng::Handle<PunchingBoxManager>(&root);
  arm.laserPushPutOnFlag = true;
  Frame();
  EXPECT_FLOAT_EQ(root.laserPushSpeedLeft, 0.53f);
  EXPECT_FLOAT_EQ(arm.laserPushSpeedLeft, 0.53f);
  EXPECT_FALSE(arm.laserPushPutOnFlag);
}

// The broken vase must not end the trace for that frame. If it did, the beam would stop at the
// vase's edge with length 68; going on to 216, one short of the iron vase, gives 384 - 216 = 168.
TEST_F(BigLaser, APlainVaseShattersInTheWayAnIronVaseStopsTheBeam) {
  LaserBigBatteryManager& b = Big(400.0f, -200.0f, -1.0f);
  BoxManager& vase = Box(300.0f, -200.0f, SUB_TYPE::BOX_VASE);
  vase.breakSE = services.assets.Clip("breakVaseSE");
  Box(200.0f, -200.0f, SUB_TYPE::BOX_VASE_IRON);
  RunUntilBeam(b);
  LaserBigBulletManager* beam = BigBeam();
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(gm->boxNum, 1);
  const std::vector<std::string> played = Played();
  EXPECT_EQ(std::count(played.begin(), played.end(), std::string("breakVaseSE")), 1);
  // On through the vase in the same trace, up to the iron vase's right edge at 215.
  EXPECT_EQ(beam->Length(), 168.0f);
}

TEST_F(BigLaser, TheBeamKillsWhereverItTouchesEvenTooShortToSee) {
  LaserBigBatteryManager& b = Big(400.0f, -200.0f, -1.0f);
  // A block whose right edge is 6 units beyond the mouth: the beam is 5 long and draws nothing.
  Block(363.0f, -200.0f);
  // The player covers x 372 to 385 and so overlaps the whole short beam. The length of 5 below
  // shows that the trace runs through the player to the block.
  StandingPlayer(379.0f, -200.0f);
  RunUntilBeam(b);
  LaserBigBulletManager* beam = BigBeam();
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->Length(), 5.0f);
  // The body begins 6 units out, so a beam of 5 has nothing to draw. Body and root are hidden by
  // alpha alone, while the beam itself stays active.
  EXPECT_EQ(beam->laserBigBulletLaserMainManager->sprite->color.a, 0);
  EXPECT_EQ(beam->laserBigBulletRootManager->sprite->color.a, 0);
  EXPECT_EQ(scene.misses, 1);
  // The recorder has put the player in its miss state, so a second frame under the same beam must
  // leave the count at 1.
  Frame();
  EXPECT_EQ(scene.misses, 1) << "once missing, not again";
}

TEST_F(BigLaser, AfterTheShotTheBeamLingersSevenFramesStillDeadly) {
  LaserBigBatteryManager& b = Big(400.0f, -200.0f, -1.0f);
  RunUntilBeam(b);
  RunUntilCount(b, b.shotEnd);
  LaserBigBulletManager* beam = BigBeam();
  ASSERT_NE(beam, nullptr);
  const eng::Transform& tip = beam->laserBigHitEffectManager->gameObject().transform;
  for (int after = 0; after < 7; ++after) {
    SCOPED_TRACE(after);
    // Checked first on every pass, because the beam and its tip are used through a pointer and a
    // reference that last only as long as the objects do.
    ASSERT_EQ(BigBeam(), beam);
    // The halves are called apart so that the beam and tip can be read on the seventh pass too,
    // before EndFrame drops what was removed. The tip loses 0.15 a frame, so that pass takes its
    // scale from 0.1 to -0.05.
    StepBig();
    EXPECT_EQ(beam->countLaserEnd, after + 1);
    EXPECT_NEAR(tip.scaleX, 1.0f - 0.15f * static_cast<float>(after + 1), 1e-5f);
    EndFrame();
  }
  EXPECT_TRUE(gm->laserBigBulletManagerList.empty());
  EXPECT_EQ(gm->laserBigBulletNum, 0);

  // In those frames it still kills.
  RunUntilCount(b, b.shotEnd + 6);
  // The count had already passed this point, so the battery went through a further cycle and this
  // is its next beam, with six of its seven lingering frames done.
  ASSERT_NE(BigBeam(), nullptr);
  // Placed only now, so the miss can come from nothing but the last lingering frame.
  StandingPlayer(300.0f, -200.0f);
  Frame();
  EXPECT_EQ(scene.misses, 1);
}

TEST_F(BigLaser, ABrokenBatterysChargeEffectGoesWithIt) {
  LaserBigBatteryManager& b = Big(400.0f, -200.0f, -1.0f);
  // With the template's timings the effect appears on frame 40, which is done at this count.
  RunUntilCount(b, 41);
  ASSERT_NE(b.laserBigChargeEffectManager.get(), nullptr);
  EXPECT_EQ(Live("laserBigChargeEffectTemplate"), 1);
  DestroyLaserBigChargeEffect(&b);
  EndFrame();
  EXPECT_EQ(Live("laserBigChargeEffectTemplate"), 0);
}

// Each turn is tried one unit before its threshold and then on it: up to left at y -240, left to
// down at x 80. The position is set by hand before those frames, and liftDir uses the same numbers
// as dir.
TEST_F(BigLaser, TheBonusBatterySteersUpLeftDownAndBreaksWhenTheDynamiteIsGone) {
  LaserBigBatteryManager& b = Big(560.0f, -241.0f, 1.0f, SUB_TYPE::LASER_BIG_BATTERY_BONUS);
  b.liftFlag = true;
  b.moveState = MOVE_STATE::UP;
  b.liftDir = 2.0f;
  // With no dynamite left a lone bonus battery breaks, so one is kept to let it steer.
  gm->dynamiteNum = 1;
  Frame();
  EXPECT_EQ(b.moveState, MOVE_STATE::UP);
  b.SetPosition(560.0f, -240.0f, 0.0f);
  Frame();
  EXPECT_EQ(b.moveState, MOVE_STATE::LEFT);
  EXPECT_EQ(b.liftDir, -1.0f);
  b.SetPosition(81.0f, -240.0f, 0.0f);
  Frame();
  EXPECT_EQ(b.moveState, MOVE_STATE::LEFT);
  b.SetPosition(80.0f, -240.0f, 0.0f);
  Frame();
  EXPECT_EQ(b.moveState, MOVE_STATE::DOWN);
  EXPECT_EQ(b.liftDir, 0.0f);
  EXPECT_EQ(b.chargeState, CHARGE_STATE::NONE) << "it never charges";
  EXPECT_EQ(Live("laserBigChargeEffectTemplate"), 0);

  // Out below the stage it goes.
  b.SetPosition(80.0f, -451.0f, 0.0f);
  Frame();
  EXPECT_EQ(gm->laserBigBatteryNum, 0);
}

TEST_F(BigLaser, TheLastBonusBatteryBreaksOnceNoDynamiteIsLeft) {
  for (const bool simplified : {false, true}) {
    SCOPED_TRACE(simplified ? "simplified display" : "full display");
    gm->dynamiteDirectionSimplifiedDisplay = simplified;
    LaserBigBatteryManager& first = Big(560.0f, -400.0f, 1.0f, SUB_TYPE::LASER_BIG_BATTERY_BONUS);
    LaserBigBatteryManager& second = Big(500.0f, -300.0f, 1.0f, SUB_TYPE::LASER_BIG_BATTERY_BONUS);
    first.moveState = second.moveState = MOVE_STATE::UP;
    gm->dynamiteNum = 0;
    // Cleared before the first battery is destroyed, so the silence checked below covers both
    // batteries.
    ClearPlayed();
    Common::DestroyProcess(&first, -1, true);
    Frame();
    ASSERT_EQ(gm->laserBigBatteryNum, 0) << "the one left breaks at once";
    EXPECT_EQ(Live("breakMachineEffectTemplate"), simplified ? 0 : 1);
    EXPECT_TRUE(Played().empty()) << "without a sound";
    EXPECT_EQ(Util::GetHitPointID_Fix(500.0f, -300.0f), 0);
    // Lets the break effect of the full display run out. The second pass expects none, and one
    // left over would be counted there.
    for (int i = 0; i < 30; ++i) EndFrame();
  }
}

}  // namespace
}  // namespace lasertest
