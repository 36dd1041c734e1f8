// One lift step: turning at path ends, reversing when blocked, laser carrying, blocked arms.
#include <gtest/gtest.h>

#include "world_fixture.hpp"

using namespace worldtest;

namespace {

class Lifting : public WorldFixture {
 protected:
  // Direction is held twice, as liftDir and as moveState, and a turn changes both; callers have to
  // pass a matching pair.
  LaserBigBatteryManager& Lift(float x, float y, float dir, MOVE_STATE state) {
    auto& lift = Place<LaserBigBatteryManager>("laserBigBattery", TYPE::LASER_BIG_BATTERY, x, y);
    lift.liftFlag = true;
    lift.liftReverseFlag = true;
    lift.liftDir = dir;
    lift.moveState = state;
    return lift;
  }
  // InitPushObjectCalcFlag takes no object and is called before each LiftCalc, so that every step
  // starts from reset push flags.
  void Step(ManagerBase& mb) {
    Common::InitPushObjectCalcFlag();
    mb.LiftCalc(false);
  }
};

TEST_F(Lifting, TurnsOnlyAfterPassingAnEnd) {
  struct TurnCase {
    float dir;
    MOVE_STATE state;
    float x, y;
    float afterX, afterY;
    float newDir;
    MOVE_STATE newState;
  };
  // Path centre (100, -100), 64 each way.
  const TurnCase cases[] = {
      {1.0f, MOVE_STATE::RIGHT, 163.0f, -100.0f, 164.0f, -100.0f, 1.0f, MOVE_STATE::RIGHT},
      {1.0f, MOVE_STATE::RIGHT, 164.0f, -100.0f, 165.0f, -100.0f, -1.0f, MOVE_STATE::LEFT},
      {-1.0f, MOVE_STATE::LEFT, 36.0f, -100.0f, 35.0f, -100.0f, 1.0f, MOVE_STATE::RIGHT},
      {2.0f, MOVE_STATE::UP, 100.0f, -36.0f, 100.0f, -35.0f, 0.0f, MOVE_STATE::DOWN},
      {0.0f, MOVE_STATE::DOWN, 100.0f, -164.0f, 100.0f, -165.0f, 2.0f, MOVE_STATE::UP},
      {0.0f, MOVE_STATE::DOWN, 100.0f, -163.0f, 100.0f, -164.0f, 0.0f, MOVE_STATE::DOWN},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " dir " << c.dir);
    auto& lift = Lift(c.x, c.y, c.dir, c.state);
    // The neutral point is the centre of the path and the limits are distances from it, not
    // coordinates.
    lift.neutralX = 100.0f;
    lift.neutralY = -100.0f;
    lift.limitLeft = lift.limitRight = lift.limitUp = lift.limitDown = 64.0f;
    Step(lift);
    EXPECT_EQ(lift.posX(), c.afterX);
    EXPECT_EQ(lift.posY(), c.afterY);
    EXPECT_EQ(lift.liftDir, c.newDir);
    EXPECT_EQ(lift.moveState, c.newState);
    EXPECT_EQ(lift.liftVerticalFlag, c.dir == 0.0f || c.dir == 2.0f);
    // The next lift may be placed on the same spot, so this one has to be gone first.
    Common::DestroyProcess(&lift, -1, true);
  }
}

TEST_F(Lifting, BlockedReversingLiftsTurnAtOnceOthersStay) {
  for (bool reverse : {true, false}) {
    SCOPED_TRACE(reverse);
    auto& lift = Lift(48.0f, -16.0f, 1.0f, MOVE_STATE::RIGHT);
    lift.liftReverseFlag = reverse;
    lift.neutralX = 48.0f;
    // The path ends are 100 units away, so a turn can come from nothing but the wall, which
    // touches the lift at x = 64.
    lift.limitLeft = lift.limitRight = 100.0f;
    BlockManager& wall = Block(80.0f, -16.0f);
    Step(lift);
    EXPECT_EQ(lift.posX(), 48.0f);
    // Without the reverse flag the lift keeps its direction and waits for the way to become free.
    EXPECT_EQ(lift.liftDir, reverse ? -1.0f : 1.0f);
    EXPECT_EQ(lift.moveState, reverse ? MOVE_STATE::LEFT : MOVE_STATE::RIGHT);
    Common::DestroyProcess(&lift, -1, true);
    Common::DestroyProcess(&wall, -1, true);
  }
}

TEST_F(Lifting, ABlockedLaserCarriedBoxLosesOnlyThatAxis) {
  BoxManager& box = Box(48.0f, -16.0f);
  Block(80.0f, -16.0f);
  box.laserLiftFlag = true;
  box.liftDir = 1.0f;
  // Starts above zero so that the reset by the blocked step is visible.
  box.liftMoveNum = 3;
  box.laserPushSpeedRight = 2.0f;
  box.laserPushSpeedLeft = 1.0f;
  box.laserPushSpeedUp = 1.5f;
  Step(box);
  EXPECT_EQ(box.posX(), 48.0f);
  // Both sideways speeds are dropped, including the one pointing away from the wall, while the
  // upward speed is untouched.
  EXPECT_EQ(box.laserPushSpeedRight, 0.0f);
  EXPECT_EQ(box.laserPushSpeedLeft, 0.0f);
  EXPECT_EQ(box.laserPushSpeedUp, 1.5f);
  EXPECT_EQ(box.liftMoveNum, 0);
}

TEST_F(Lifting, LaserCarryingSpreadsAndClearsPutOnFlags) {
  // A laser-carried box pushes a second box; a third rides on the first.
  BoxManager& carried = Box(48.0f, -48.0f);
  BoxManager& pushed = Box(80.0f, -48.0f);
  BoxManager& rider = Box(48.0f, -16.0f);
  // The rider's underside at -32 meets the top of the carried box, so it stands on that box and
  // not on the pushed one.
  rider.onGround = true;
  carried.laserLiftFlag = true;
  carried.liftDir = 1.0f;
  carried.laserPushSpeedRight = 2.5f;
  // A laser speed of 2.5 still moves the group by one unit: a step covers one unit, and the speed
  // is what gets handed on.
  Step(carried);
  EXPECT_EQ(carried.posX(), 49.0f);
  EXPECT_EQ(pushed.posX(), 81.0f);
  EXPECT_EQ(rider.posX(), 49.0f);
  // Chain members get the speeds and lose the put-on mark; the rider keeps both.
  EXPECT_EQ(pushed.laserPushSpeedRight, 2.5f);
  EXPECT_FALSE(pushed.laserPushPutOnFlag);
  EXPECT_FALSE(carried.laserPushPutOnFlag);
  EXPECT_TRUE(rider.laserPushPutOnFlag);
  EXPECT_EQ(rider.laserPushSpeedRight, 2.5f);
}

TEST_F(Lifting, BlockedArmsReportIt) {
  // The two arms stand in separate rows, each touching its own block, so neither step affects the
  // other.
  auto& arm = Place<TransformBoxManager>("transformBox", TYPE::TRANSFORM_BOX_MOVE, 48.0f, -16.0f);
  auto& punch = Place<PunchingBoxManager>("punchingBox", TYPE::PUNCHING_BOX_GO, 48.0f, -80.0f);
  Block(80.0f, -16.0f);
  Block(80.0f, -80.0f);
  arm.liftDir = 1.0f;
  punch.liftDir = 1.0f;
  Step(arm);
  Step(punch);
  EXPECT_TRUE(arm.transformNotPush);
  // Each kind raises its own flag and leaves the other kind's alone.
  EXPECT_FALSE(arm.punchingNotPush);
  EXPECT_TRUE(punch.punchingNotPush);
  // Free again: the flag stays for the kind to read.
  punch.liftDir = -1.0f;
  // The step succeeds and the flag is still set, so a raised flag tells of an earlier block and
  // not of the latest step.
  Step(punch);
  EXPECT_EQ(punch.posX(), 47.0f);
  EXPECT_TRUE(punch.punchingNotPush);
}

TEST_F(Lifting, InitLaserPushSpeedEndsCarrying) {
  PlayerManager& player = Player(100.0f, -100.0f);
  player.laserLiftFlag = true;
  player.liftMoveNum = 4;
  player.laserPushPutOnFlag = true;
  // All values start away from their rest state, so each check below depends on the call having
  // reset it.
  player.laserPushSpeedLeft = player.laserPushSpeedRight = player.laserPushSpeedDown = player.laserPushSpeedUp = 1.0f;
  player.InitLaserPushSpeed();
  EXPECT_FALSE(player.laserLiftFlag);
  EXPECT_EQ(player.liftMoveNum, 0);
  EXPECT_FALSE(player.laserPushPutOnFlag);
  EXPECT_EQ(player.laserPushSpeedLeft + player.laserPushSpeedRight + player.laserPushSpeedDown + player.laserPushSpeedUp, 0.0f);
}

}  // namespace
