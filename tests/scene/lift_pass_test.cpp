// The carrying passes: laser pushes spent unit by unit and fading, lifts interleaved cycle by
// cycle, and a lift battery that slows down while it fires.
#include <gtest/gtest.h>

#include <vector>

#include "objects/laser_fixture.hpp"

namespace lasertest {
namespace {

class LiftPass : public LaserFixture {
 protected:
  // The laser and lift part of the stage's ordered step, then the big lasers.
  void Frame() {
    gm->LaserLiftCalc();
    gm->InitLiftCalc();
    gm->LiftCalc();
    StepBig();
    EndFrame();
  }
  void Floor(float topY) {
    for (int col = 0; col < 20; ++col) Block(static_cast<float>(col * 32 + 16), topY - 16.0f);
  }
  LaserBigBatteryManager& Lift(float x, float y, float liftDir, MOVE_STATE way, int32_t speed) {
    LaserBigBatteryManager& b = Big(x, y, -1.0f);
    b.liftFlag = true;
    b.liftReverseFlag = true;
    b.liftDir = liftDir;
    b.moveState = way;
    b.liftSpeed = speed;
    b.neutralX = x;
    b.neutralY = y;
    b.limitLeft = b.limitRight = b.limitUp = b.limitDown = 1000.0f;
    b.subType = SUB_TYPE::LASER_BIG_BATTERY_BONUS;  // steers nothing here, never fires
    gm->liftNum++;
    return b;
  }
};

TEST_F(LiftPass, ALaserPushOfTwoAndAHalfFadesUnitByUnit) {
  // A stage without lifts carries laser pushes all the same.
  Floor(-256.0f);
  BoxManager& box = Box(48.0f, -240.0f);
  box.laserPushSpeedRight = 2.5f;
  std::vector<int> moves;
  for (int frame = 0; frame < 60 && box.laserPushSpeedRight > 0.0f; ++frame) {
    const float x = box.posX();
    Frame();
    moves.push_back(static_cast<int>(box.posX() - x));
    if (frame == 0) {
      EXPECT_EQ(box.laserPushSpeedRight, 2.45f);
    }
    EXPECT_EQ(gm->liftNum, 0);
  }
  // Single-precision fading leaves the speed just above 2 after ten frames.
  std::vector<int> expected(11, 3);
  expected.insert(expected.end(), 20, 2);
  expected.insert(expected.end(), 20, 1);
  EXPECT_EQ(moves, expected);
  EXPECT_EQ(box.laserPushSpeedRight, 0.0f);
  Frame();
  EXPECT_EQ(box.posX(), 48.0f + 93.0f);
  EXPECT_EQ(box.liftDir, 1.0f) << "the box keeps the lift direction it had";
}

TEST_F(LiftPass, OpposingPushesCancelAndBothFadeAVerticalOneMovesNothingSideways) {
  Floor(-256.0f);
  BoxManager& both = Box(48.0f, -240.0f);
  both.laserPushSpeedLeft = 1.0f;
  both.laserPushSpeedRight = 1.0f;
  BoxManager& up = Box(400.0f, -240.0f);
  up.laserPushSpeedUp = 1.5f;
  Frame();
  EXPECT_EQ(both.posX(), 48.0f);
  EXPECT_EQ(both.laserPushSpeedLeft, 0.95f);
  EXPECT_EQ(both.laserPushSpeedRight, 0.95f);
  EXPECT_EQ(up.posX(), 400.0f);
  EXPECT_EQ(up.posY(), -238.0f);
  EXPECT_EQ(up.laserPushSpeedUp, 1.45f);
}

TEST_F(LiftPass, ABlockedLaserPushLosesItsAxisForTheFrame) {
  Floor(-256.0f);
  BoxManager& box = Box(48.0f, -240.0f);
  Block(81.0f, -240.0f);  // one unit of room to the right
  box.laserPushSpeedRight = 3.0f;
  box.laserPushSpeedUp = 1.0f;
  Frame();
  EXPECT_EQ(box.posX(), 49.0f);
  EXPECT_EQ(box.laserPushSpeedRight, 0.0f);
  EXPECT_EQ(box.posY(), -239.0f) << "its other axis still moves";
}

TEST_F(LiftPass, LiftsMovingTogetherAdvanceOneUnitACycleTheOneAheadFirst) {
  // Apart, each makes its own speed.
  LaserBigBatteryManager& slowApart = Lift(400.0f, -100.0f, 1.0f, MOVE_STATE::RIGHT, 1);
  LaserBigBatteryManager& fastApart = Lift(200.0f, -100.0f, 1.0f, MOVE_STATE::RIGHT, 2);
  // Touching, the slow one ahead: in the first cycle it makes room before the fast one moves;
  // in the second only the fast one moves, finds it in the way and turns back.
  LaserBigBatteryManager& slow = Lift(200.0f, -200.0f, 1.0f, MOVE_STATE::RIGHT, 1);
  LaserBigBatteryManager& fast = Lift(168.0f, -200.0f, 1.0f, MOVE_STATE::RIGHT, 2);
  Frame();
  EXPECT_EQ(slowApart.posX(), 401.0f);
  EXPECT_EQ(fastApart.posX(), 202.0f);
  EXPECT_EQ(slow.posX(), 201.0f);
  EXPECT_EQ(fast.posX(), 169.0f);
  EXPECT_EQ(fast.liftDir, -1.0f);
  EXPECT_EQ(fast.moveState, MOVE_STATE::LEFT);
  EXPECT_EQ(slow.liftDir, 1.0f);
  Frame();
  EXPECT_EQ(fast.posX(), 167.0f);
}

TEST_F(LiftPass, ALiftBatterySlowsToItsShotSpeedWhileItFires) {
  // A rising battery with the timings of code 1204: its shot runs from frame 112 to 384.
  LaserBigBatteryManager& b = Big(320.0f, -340.0f, -1.0f);
  b.chargeOneStart = 20;
  b.interval1 = 46;
  b.interval2 = 8;
  b.shotInterval = 272;
  b.chargeEndWait = 8;
  b.SetChargeStart();
  b.liftFlag = true;
  b.moveState = MOVE_STATE::UP;
  b.liftDir = 2.0f;
  b.normalLiftSpeed = 2;
  b.shotLiftSpeed = 1;
  b.liftSpeed = b.normalLiftSpeed;
  gm->liftNum = 1;
  ASSERT_EQ(b.shotStart, 112);
  ASSERT_EQ(b.shotEnd, 384);
  for (int frame = 0; frame <= 400; ++frame) {
    const float y = b.posY();
    Frame();
    // The speed switches in the battery's step, after the lift pass of the same frame.
    const float expected = frame > b.shotStart && frame <= b.shotEnd ? 1.0f : 2.0f;
    ASSERT_EQ(b.posY() - y, expected) << "frame " << frame;
  }
  EXPECT_EQ(b.chargeState, CHARGE_STATE::NONE);
}

}  // namespace
}  // namespace lasertest
