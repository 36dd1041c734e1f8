// Push chains: weights, refusals, riders and punching-box pairs.
#include <gtest/gtest.h>

#include "world_fixture.hpp"

using namespace worldtest;

namespace {

class Pushing : public WorldFixture {
 protected:
  // The strength is set per test because PushAction compares it with the weight of the whole
  // chain.
  PlayerManager& Pusher(float x, float y, float pushPower) {
    PlayerManager& p = Player(x, y);
    p.pushPower = pushPower;
    return p;
  }
  // Sets direction and lift flag but leaves the reversing flag as placed, unlike the helper in the
  // lift tests.
  LaserBigBatteryManager& Lift(float x, float y, float dir) {
    auto& lift = Place<LaserBigBatteryManager>("laserBigBattery", TYPE::LASER_BIG_BATTERY, x, y);
    lift.liftFlag = true;
    lift.liftDir = dir;
    return lift;
  }
  // The push flags are reset before the step, so that two steps in one test do not influence each
  // other.
  void LiftStep(ManagerBase& lift) {
    Common::InitPushObjectCalcFlag();
    lift.LiftCalc(false);
  }
};

TEST_F(Pushing, WeightLimitsSidewaysPushes) {
  struct WeightCase {
    float pushPower;
    int boxes;
    float weight;
    bool moves;
  };
  // The summed weight must not exceed the strength: 15 fails against 20, and 20 against 20 is
  // enough. At 999 the weight no longer counts, as five boxes of 300 move; 998 is compared as
  // usual and fails.
  const WeightCase cases[] = {
      {15, 1, 10, true}, {15, 2, 10, false}, {20, 2, 10, true}, {999, 5, 300, true}, {998, 5, 300, false}};
  for (const WeightCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pushPower << " x" << c.boxes);
    std::vector<BoxManager*> boxes;
    for (int i = 0; i < c.boxes; ++i) {
      // Boxes 32 apart touch each other, so the first one takes the whole row with it, or nothing
      // moves at all.
      boxes.push_back(&Box(48.0f + 32.0f * static_cast<float>(i), -16.0f));
      boxes.back()->weight = c.weight;
    }
    PlayerManager& player = Pusher(16.0f, -16.0f, c.pushPower);
    EXPECT_EQ(Common::PushAction(&player, 1.0f), c.moves);
    for (int i = 0; i < c.boxes; ++i)
      EXPECT_EQ(boxes[static_cast<size_t>(i)]->posX(), 48.0f + 32.0f * static_cast<float>(i) + (c.moves ? 1.0f : 0.0f));
    EXPECT_EQ(player.posX(), 16.0f);  // the pusher moves itself
    for (BoxManager* b : boxes) Common::DestroyProcess(b, -1, true);
    Common::DestroyProcess(&player, -1, true);
    // The player's cells lie in their own layer and are cleared here so that the next case starts
    // without them.
    Util::UpdateMapPassMBclear_Player(&player);
  }
}

TEST_F(Pushing, ThePlayerDoesNotPushAirborneBoxes) {
  BoxManager& box = Box(48.0f, -16.0f);
  // A strength of 15 is enough for this box, as the second push shows, so the first refusal comes
  // from onGround alone.
  PlayerManager& player = Pusher(16.0f, -16.0f, 15.0f);
  box.onGround = false;
  EXPECT_FALSE(Common::PushAction(&player, 1.0f));
  EXPECT_EQ(box.posX(), 48.0f);
  // Upwards the pusher's strength does not matter either way, but the ground still does.
  box.onGround = true;
  EXPECT_TRUE(Common::PushAction(&player, 1.0f));
  EXPECT_EQ(box.posX(), 49.0f);
}

TEST_F(Pushing, ABoxHalfOnABlockStays) {
  // C rests on box A and on a thin block B; the player below B pushes A away from B.
  BoxManager& a = Box(48.0f, -48.0f);
  BlockManager& b = Block(16.0f, -36.0f);
  // B is registered anew with a height of 8 units, which leaves room beneath it for the player.
  Util::UpdateMapPassMBclear_Fix(&b);
  b.HITSPACE_UP = 4.0f;
  b.HITSPACE_DOWN = 4.0f;
  Util::UpdateMapPassMB_Fix(&b, -1);
  BoxManager& c = Box(32.0f, -16.0f);
  PlayerManager& player = Pusher(16.0f, -56.0f, 15.0f);
  // The flattened player spans -48 to -64, below B's underside at -40, and touches A at x = 32.
  Util::UpdateMapPassMBclear_Player(&player);
  player.HITSPACE_UP = 8.0f;
  player.HITSPACE_DOWN = 8.0f;
  Util::UpdateMapPassMB_Player(&player, -1);
  EXPECT_TRUE(Common::PushAction(&player, 1.0f));  // C is not counted: it also rests on B
  EXPECT_EQ(a.posX(), 49.0f);
  // C stays although A moves from under it, because B still carries it.
  EXPECT_EQ(c.posX(), 32.0f);
}

TEST_F(Pushing, ARiderOnTwoMembersCountsOnceAndMovesWithThem) {
  // The three boxes need a strength of 30 together. Counting the rider once per supporting box
  // would ask for 40 and refuse the first case as well.
  for (float power : {30.0f, 29.0f}) {
    SCOPED_TRACE(power);
    BoxManager& a = Box(48.0f, -48.0f);
    BoxManager& a2 = Box(80.0f, -48.0f);
    // Centred on the joint at x = 64, the rider rests half on each of the two boxes.
    BoxManager& c = Box(64.0f, -16.0f);
    PlayerManager& player = Pusher(16.0f, -48.0f, power);
    const bool moves = power >= 30.0f;
    EXPECT_EQ(Common::PushAction(&player, 1.0f), moves);
    EXPECT_EQ(a.posX(), moves ? 49.0f : 48.0f);
    EXPECT_EQ(a2.posX(), moves ? 81.0f : 80.0f);
    EXPECT_EQ(c.posX(), moves ? 65.0f : 64.0f);
    for (ManagerBase* m : std::vector<ManagerBase*>{&a, &a2, &c, &player}) {
      // The cells are cleared in both layers before the objects go, since the next round places
      // its boxes on the same spots.
      Util::UpdateMapPassMBclear_Object(m);
      Util::UpdateMapPassMBclear_Player(m);
      Common::DestroyProcess(m, -1, false);
    }
  }
}

TEST_F(Pushing, NonSolidLayersNeitherBlockNorJoin) {
  BoxManager& box = Box(48.0f, -16.0f);
  // Trap, switch and floor all stand exactly where the box is about to go, so one push tests the
  // three of them.
  auto& trap = Place<TrapManager>("trap", TYPE::TRAP, 80.0f, -16.0f);
  auto& button = Place<MultiSwitchManager>("multiSwitch", TYPE::MULTI_SWITCH, 80.0f, -16.0f);
  auto& floor = Place<FloatFloorManager>("floatFloor", TYPE::FLOAT_FLOOR, 80.0f, -16.0f);
  PlayerManager& player = Pusher(16.0f, -16.0f, 15.0f);
  EXPECT_TRUE(Common::PushAction(&player, 1.0f));
  EXPECT_EQ(box.posX(), 49.0f);
  EXPECT_EQ(trap.posX(), 80.0f);
  EXPECT_EQ(button.posX(), 80.0f);
  EXPECT_EQ(floor.posX(), 80.0f);
  // The pusher moves itself; with nothing ahead of it now the push is empty and succeeds.
  EXPECT_TRUE(Common::PushAction(&player, 1.0f));
  // The box now starts at 33 and the player still ends at 32, so the strip next to the player is
  // empty and the box is not reached.
  EXPECT_EQ(box.posX(), 49.0f);
}

TEST_F(Pushing, APunchingBoxAndItsArmMoveAsOne) {
  for (bool blocked : {false, true}) {
    SCOPED_TRACE(blocked);
    auto& root = Place<PunchingBoxManager>("punchingBox", TYPE::PUNCHING_BOX, 48.0f, -16.0f);
    auto& arm = Place<PunchingBoxManager>("punchingBox", TYPE::PUNCHING_BOX_PUNCH, 80.0f, -16.0f);
    // Each part holds a handle to the other, so the pair can be found from either side.
    root.punchingBoxManager = eng::Handle<PunchingBoxManager>(&arm);
    arm.punchingBoxManager = eng::Handle<PunchingBoxManager>(&root);
    BlockManager* wall = blocked ? &Block(112.0f, -16.0f) : nullptr;
    // With 999 the weight is out of play, and the wall decides whether the pair moves.
    PlayerManager& player = Pusher(16.0f, -16.0f, 999.0f);
    EXPECT_EQ(Common::PushAction(&player, 1.0f), !blocked);
    const float step = blocked ? 0.0f : 1.0f;
    EXPECT_EQ(root.posX(), 48.0f + step);
    EXPECT_EQ(arm.posX(), 80.0f + step);
    // The part ahead moved first, so no cell between them was lost.
    EXPECT_EQ(Cell(gm->mapPassObject, 64.5f + step, -16.0f), arm.ID);
    // Had the root gone first, the arm's move would then have cleared the column at x = 64 that
    // the root had just taken, and this cell would be empty.
    EXPECT_EQ(Cell(gm->mapPassObject, 63.5f + step, -16.0f), root.ID);
    EXPECT_EQ(Cell(gm->mapPassObject, 32.5f + step, -16.0f), root.ID);
    for (ManagerBase* m : std::vector<ManagerBase*>{&root, &arm, wall, &player}) {
      // In the unblocked round there is no wall, and the list holds a null entry.
      if (m == nullptr) continue;
      Util::UpdateMapPassMBclear_Object(m);
      Util::UpdateMapPassMBclear_Fix(m);
      Util::UpdateMapPassMBclear_Player(m);
      Common::DestroyProcess(m, -1, false);
    }
  }
}

TEST_F(Pushing, ALiftPushesAirborneBoxes) {
  BoxManager& box = Box(80.0f, -16.0f);
  // The player is refused a box in this state; a lift takes it along.
  box.onGround = false;
  auto& lift = Lift(48.0f, -16.0f, 1.0f);
  LiftStep(lift);
  EXPECT_EQ(lift.posX(), 49.0f);
  EXPECT_EQ(box.posX(), 81.0f);
  // The lift is registered in the Fix layer while the box it pushes is in the Object layer, so the
  // move has to update both.
  EXPECT_EQ(Cell(gm->mapPassFix, 64.5f, -16.0f), lift.ID);
}

TEST_F(Pushing, ALiftGoingDownRefusesOverAFloatingFloor) {
  auto& lift = Lift(48.0f, -16.0f, 0.0f);
  BoxManager& box = Box(48.0f, -48.0f);
  // The floor touches the box and not the lift, so it stops the move through the chain, and
  // neither of the two goes down.
  auto& floor = Place<FloatFloorManager>("floatFloor", TYPE::FLOAT_FLOOR, 48.0f, -80.0f);
  LiftStep(lift);
  EXPECT_EQ(lift.posY(), -16.0f);
  EXPECT_EQ(box.posY(), -48.0f);
  Common::DestroyProcess(&floor, -1, true);
  // The lift still points downwards after the refusal, so the same step succeeds once the floor is
  // gone.
  LiftStep(lift);
  EXPECT_EQ(lift.posY(), -17.0f);
  EXPECT_EQ(box.posY(), -49.0f);
}

TEST_F(Pushing, UpwardsRidersAreChainMembers) {
  auto& lift = Lift(48.0f, -80.0f, 2.0f);
  BoxManager& b = Box(48.0f, -48.0f);
  BoxManager& c = Box(48.0f, -16.0f);
  LiftStep(lift);
  EXPECT_EQ(lift.posY(), -79.0f);
  EXPECT_EQ(b.posY(), -47.0f);
  EXPECT_EQ(c.posY(), -15.0f);
  // One unit higher, C reaches from 1 down to -31 and B starts right below it; these two points
  // are the top cells of each.
  EXPECT_EQ(Cell(gm->mapPassObject, 48.0f, 0.5f), c.ID);
  EXPECT_EQ(Cell(gm->mapPassObject, 48.0f, -31.5f), b.ID);
}

TEST_F(Pushing, DownwardsARiderPushesThePlayerBelowOutOfTheWay) {
  for (bool playerBlocked : {false, true}) {
    SCOPED_TRACE(playerBlocked);
    // Wide rider R rests on support S and on the player P; the lift L carries S down.
    auto& lift = Lift(48.0f, -80.0f, 0.0f);
    BoxManager& s = Box(48.0f, -48.0f);
    PlayerManager& p = Player(80.0f, -48.0f);
    BlockManager* under = playerBlocked ? &Block(80.0f, -80.0f) : nullptr;
    // Built by hand so that the wide extents are in place before the cells are written. R covers x
    // 32 to 96, above both S and P.
    auto& r = *world.Instantiate("box").GetComponent<BoxManager>();
    r.gm = gm;
    r.type = TYPE::BOX;
    r.HITSPACE_LEFT = 32.0f;
    r.HITSPACE_RIGHT = 32.0f;
    r.SetPosition(64.0f, -16.0f, 0.0f);
    // The array slot, the index and the ID all use the same 5, so that they refer to the same box.
    gm->boxManager[5] = &r;
    gm->boxManagerList.push_back(&r);
    r.index = 5;
    r.ID = GameManager::BOX_ID_BASE + 5;
    Util::UpdateMapPassMB_Object(&r, -1);
    LiftStep(lift);
    EXPECT_EQ(lift.posY(), -81.0f);
    EXPECT_EQ(s.posY(), -49.0f);
    // The lift and S go down in both rounds. R follows when P can make way; with a block under P,
    // both keep their height and R stays on P.
    EXPECT_EQ(p.posY(), playerBlocked ? -48.0f : -49.0f);
    EXPECT_EQ(r.posY(), playerBlocked ? -16.0f : -17.0f);
    for (ManagerBase* m : std::vector<ManagerBase*>{&lift, &s, &p, under, &r}) {
      if (m == nullptr) continue;
      Util::UpdateMapPassMBclear_Object(m);
      Util::UpdateMapPassMBclear_Fix(m);
      Util::UpdateMapPassMBclear_Player(m);
      Common::DestroyProcess(m, -1, false);
    }
    // The next round puts a new box into this slot, so it must not keep pointing to the old one.
    gm->boxManager[5] = nullptr;
  }
}

}  // namespace
