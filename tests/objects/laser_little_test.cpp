// Small lasers: the one shot at frame 50, the beam traced every frame, the kill at its tip and
// the flight of a knocked-off battery.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "laser_fixture.hpp"
#include "objects/break_machine_effect_manager.hpp"

namespace lasertest {
namespace {

// Exercises small-laser batteries from their single shot to their removal. Each frame steps the
// batteries, then the beams, then the effects, and that order matters: a battery knocked off its
// mount loses its beam in the same frame, while the tip effect goes one frame later. A battery
// fires once, on frame 50 of its life, and its beam is traced again every frame, so the tests
// change the stage around a standing beam and read the new length after one more frame.
constexpr int FIRE_FRAME = 50;

class LittleLaser : public LaserFixture {
 protected:
  // Frames 0 to `frame`, the battery firing on frame 50.
  void RunThrough(int frame) {
    // The bound is inclusive and counts from this call: RunThrough(0) runs one frame, and
    // RunThrough(49) followed by RunThrough(0) ends with frame 50.
    for (int f = 0; f <= frame; ++f) {
      StepLittle();
      EndFrame();
    }
  }
  // Looks the beam up by the battery it came from, since several batteries may fire in the same
  // frame. Returns null while that battery has no beam.
  LaserLittleBulletManager* BeamOf(const LaserLittleBatteryManager& battery) const {
    for (LaserLittleBulletManager* b : gm->laserLittleBulletManagerList)
      if (b->laserLittleBatteryManagerRoot.get() == &battery) return b;
    return nullptr;
  }
  int Live(const std::string& name) const {
    return static_cast<int>(std::count_if(world.objects().begin(), world.objects().end(), [&](const auto& o) {
      return o->name == name && !o->destroyPending();
    }));
  }
};

// A normal battery fires straight away from the surface it is mounted on, starting 3 units from
// its centre. The second kind fires sideways, to the side its turn flag gives, starting 16 units
// out and drawn at a higher sorting order.
TEST_F(LittleLaser, FiresOnceOnFrameFiftyFromEachMounting) {
  struct Case {
    const char* name;
    POSITION_TYPE mount;
    SUB_TYPE sub;
    bool turn;
    MOVE_STATE way;
    float rotation;
    float dx, dy;
    float up, down, left, right;
    int32_t sortingOrder;
  };
  const SUB_TYPE normal = SUB_TYPE::LASER_LITTLE_BATTERY_VER_NORMAL;
  const SUB_TYPE two = SUB_TYPE::LASER_LITTLE_BATTERY_VER_TWO;
  const Case cases[] = {
      {"ceiling", POSITION_TYPE::TOP, normal, false, MOVE_STATE::DOWN, 90, 1, -3, 0, 1, 1, 1, 9},
      {"floor", POSITION_TYPE::BOTTOM, normal, false, MOVE_STATE::UP, -90, 0, 3, 1, 0, 1, 1, 9},
      {"left wall", POSITION_TYPE::LEFT, normal, false, MOVE_STATE::RIGHT, 180, 3, 0, 1, 1, 0, 1, 9},
      {"right wall", POSITION_TYPE::RIGHT, normal, false, MOVE_STATE::LEFT, 0, -3, -1, 1, 1, 1, 0, 9},
      {"second, right", POSITION_TYPE::BOTTOM, two, false, MOVE_STATE::RIGHT, 180, 16, 0, 1, 1, 0, 1, 11},
      {"second, left", POSITION_TYPE::BOTTOM, two, true, MOVE_STATE::LEFT, 0, -16, -1, 1, 1, 1, 0, 11},
  };
  std::vector<LaserLittleBatteryManager*> batteries;
  float y = -40.0f;
  for (const Case& c : cases) {
    batteries.push_back(&Little(300.0f, y, c.mount, c.sub, c.turn));
    // The six stand in one column, 50 units apart, so the ceiling battery's beam runs down towards
    // the ones below it. That is why the side along the beam is left out of the comparison further
    // down.
    y -= 50.0f;
  }
  // Frames 0 to 49 pass without a beam; the single frame after them is the firing one.
  RunThrough(FIRE_FRAME - 1);
  EXPECT_TRUE(gm->laserLittleBulletManagerList.empty());
  RunThrough(0);
  ASSERT_EQ(gm->laserLittleBulletNum, 6);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const LaserLittleBatteryManager& battery = *batteries[i];
    const LaserLittleBulletManager* beam = BeamOf(battery);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->type, TYPE::ENEMY_ATTACK);
    EXPECT_EQ(beam->subType, SUB_TYPE::ENEMY_ATTACK_LASER_LITTLE_BULLET);
    EXPECT_EQ(beam->ID, -1);
    EXPECT_EQ(beam->moveState, c.way);
    EXPECT_EQ(beam->gameObject().transform.rotation, c.rotation);
    EXPECT_EQ(beam->posX(), battery.posX() + c.dx);
    EXPECT_EQ(beam->posY(), battery.posY() + c.dy);
    // Across its way the beam is two units wide; along it, it runs into whatever is there.
    if (c.way != MOVE_STATE::UP) {
      EXPECT_EQ(beam->HITSPACE_UP, c.up);
    }
    if (c.way != MOVE_STATE::DOWN) {
      EXPECT_EQ(beam->HITSPACE_DOWN, c.down);
    }
    if (c.way != MOVE_STATE::LEFT) {
      EXPECT_EQ(beam->HITSPACE_LEFT, c.left);
    }
    if (c.way != MOVE_STATE::RIGHT) {
      EXPECT_EQ(beam->HITSPACE_RIGHT, c.right);
    }
    EXPECT_EQ(beam->sprite->sortingOrder, c.sortingOrder);
    // The index is the beam's slot in this array, which is kept beside the list and must point
    // back to the same beam.
    EXPECT_EQ(gm->laserLittleBulletManager[static_cast<size_t>(beam->index)], beam);
    EXPECT_NE(beam->laserLittleHitEffectManager.get(), nullptr);
  }
  // Never a second shot.
  RunThrough(200);
  EXPECT_EQ(gm->laserLittleBulletNum, 6);
  EXPECT_EQ(Live("laserLittleHitEffectTemplate"), 6);
}

// The battery stands on a floor whose top is at y -352, and its beam starts 3 above its centre, at
// -333. With nothing overhead the beam reaches its limit of 768 units.
TEST_F(LittleLaser, TheBeamEndsOneShortOfWhatStopsItAndGrowsBackWhenItGoes) {
  for (int col = 0; col < 20; ++col) Block(static_cast<float>(col * 32 + 16), -368.0f);
  LaserLittleBatteryManager& battery = Little(176.0f, -336.0f, POSITION_TYPE::BOTTOM);
  RunThrough(FIRE_FRAME);
  LaserLittleBulletManager* beam = BeamOf(battery);
  ASSERT_NE(beam, nullptr);
  // Nothing above: as long as it may be.
  EXPECT_EQ(beam->HITSPACE_UP, 768.0f);
  EXPECT_EQ(beam->gameObject().transform.scaleX, 768.0f);

  // A box whose bottom edge is 118 units above the beam's origin at y -333.
  BoxManager& box = Box(176.0f, -200.0f);
  RunThrough(0);
  // The box's lowest row is -215, which is 118 above -333; the beam ends one unit before it, at
  // -216.
  EXPECT_EQ(beam->HITSPACE_UP, 117.0f);
  EXPECT_EQ(beam->gameObject().transform.scaleX, 117.0f);
  const eng::Transform& tip = beam->laserLittleHitEffectManager->gameObject().transform;
  EXPECT_EQ(tip.x, 176.0f);
  EXPECT_EQ(tip.y, -333.0f + 117.0f);

  // Moved across the beam's path one unit at a time, the box still stops it while it covers
  // either of the beam's two columns (175 and 176).
  for (int step = 0; step < 30; ++step) Util::MoveMB(&box, 1.0f);  // box now spans 190 to 221
  // Called with the place the box stood before the move. After it the beam's columns 175 and 176
  // are free, and the next trace is back at full length.
  Util::UpdateMapPass(&box, 176.0f, -200.0f);
  RunThrough(0);
  EXPECT_EQ(beam->HITSPACE_UP, 768.0f);
  Common::DestroyProcess(&box, -1, true);
  RunThrough(0);
  EXPECT_EQ(beam->HITSPACE_UP, 768.0f);
}

TEST_F(LittleLaser, ABatteryThatFindsNoRoomOnFrameFiftyNeverFires) {
  Little(176.0f, -336.0f, POSITION_TYPE::BOTTOM);
  // The count alone is raised to the limit, without making beams, which is enough to leave the
  // battery no room when its frame comes.
  gm->laserLittleBulletNum = GameManager::LASER_LITTLE_BULLET_MAX;
  RunThrough(FIRE_FRAME);
  // Room is made again and 101 more frames pass, so a battery that waited and tried again would be
  // caught here.
  gm->laserLittleBulletNum = 0;
  RunThrough(100);
  EXPECT_TRUE(gm->laserLittleBulletManagerList.empty());
}

// A floor battery at (176, -336) fires up along the columns x 175 and 176.
struct TipCase {
  const char* name;
  float playerX;
  bool blockInFront;   // a block between battery and player
  bool blockBeside;    // a block whose bottom is level with the player's, covering column 176 only
  bool misses;
};

class LittleLaserTip : public LittleLaser, public ::testing::WithParamInterface<TipCase> {};

// The beam's two columns are traced to the first thing they meet, and a solid thing at the tip
// outweighs the player. At x 176 the player covers 169 to 182 and so both columns; at 169 it
// covers 162 to 175, which leaves column 176 free. The block beside spans 176 to 207 with the same
// bottom row, -265, so both columns end at the same height, one under the player and one under the
// block, and nobody is hurt.
TEST_P(LittleLaserTip, KillsOnlyWhenTheTipMeetsThePlayerAndNothingSolid) {
  const TipCase& c = GetParam();
  Little(176.0f, -336.0f, POSITION_TYPE::BOTTOM);
  // Player spans x - 7 to x + 6 and its bottom row is y - 15.
  PlayerManager& player = StandingPlayer(c.playerX, -250.0f);
  // This block fills y -315 to -285, between the beam's start at -333 and the player's bottom row
  // at -265.
  if (c.blockInFront) Block(176.0f, -300.0f);
  if (c.blockBeside) Block(192.0f, -250.0f);
  RunThrough(FIRE_FRAME);
  EXPECT_EQ(scene.misses, c.misses ? 1 : 0);
  // The recorder sets this state only when a miss is asked for, so it must agree with the count.
  EXPECT_EQ(player.state == STATE::PLAYER_MISS, c.misses);
  // A player already missing is not killed again.
  RunThrough(5);
  EXPECT_EQ(scene.misses, c.misses ? 1 : 0);
}

// googletest builds the test names from the last argument, so case names must be unique and
// without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LittleLaserTip,
    ::testing::Values(TipCase{"SquarelyOnThePlayer", 176.0f, false, false, true},
                      TipCase{"BlockedBeforeThePlayer", 176.0f, true, false, false},
                      TipCase{"OneEdgeOnThePlayer", 169.0f, false, false, true},
                      TipCase{"OneEdgeOnThePlayerTheOtherOnABlock", 169.0f, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LittleLaser, AKnockedOffBatteryFliesAwayAndItsBeamGoesOutAtOnce) {
  for (const bool playerTurn : {false, true}) {
    SCOPED_TRACE(playerTurn ? "player facing left" : "player facing right");
    LaserLittleBatteryManager& battery = Little(320.0f, -200.0f, POSITION_TYPE::BOTTOM);
    RunThrough(FIRE_FRAME);
    ASSERT_NE(BeamOf(battery), nullptr);
    // The firing may have left sounds behind, and the check below compares the whole list of
    // sounds, not just whether one is in it.
    ClearPlayed();

    // The checks that follow run before any further step, so the call itself must free the grid
    // cells, change the state and sorting order, play the sound and make the effect.
    BreakLaserLittleBattery(battery, playerTurn);
    EXPECT_EQ(Util::GetHitPointID_Fix(320.0f, -200.0f), 0) << "no longer solid";
    EXPECT_EQ(battery.state, STATE::LASER_LITTLE_BATTERY_BREAK);
    EXPECT_EQ(battery.sprite->sortingOrder, 30);
    EXPECT_EQ(Played(), std::vector<std::string>{"breakLaserLittleBatterySE"});
    EXPECT_EQ(Live("breakMachineEffectTemplate"), 1);

    // Batteries step before beams: the beam is gone in the same frame.
    StepLittle();
    EXPECT_TRUE(gm->laserLittleBulletManagerList.empty());
    EXPECT_EQ(gm->laserLittleBulletNum, 0);
    // The battery flies the way the player faces, 10 units sideways and 10 up in each frame.
    const float side = playerTurn ? -10.0f : 10.0f;
    EXPECT_EQ(battery.posX(), 320.0f + side);
    EXPECT_EQ(battery.posY(), -190.0f);
    EndFrame();
    RunThrough(0);
    EXPECT_EQ(Live("laserLittleHitEffectTemplate"), 0) << "the tip goes the frame after its beam";

    // One flying frame came from StepLittle and one from RunThrough(0); these 117 make 119. With
    // the player facing right the battery is then at x 320 + 1190 = 1510 and y -200 + 1190 = 990,
    // and the frame after that removes it.
    RunThrough(116);  // 119 flying frames
    ASSERT_EQ(gm->laserLittleBatteryNum, 1);
    EXPECT_EQ(battery.posX(), 320.0f + side * 119.0f);
    EXPECT_EQ(battery.posY(), -200.0f + 10.0f * 119.0f);
    RunThrough(0);
    EXPECT_EQ(gm->laserLittleBatteryNum, 0);
    EXPECT_TRUE(gm->laserLittleBatteryManagerList.empty());
    EndFrame();
  }
}

// Ceiling and floor share image 0 and are told apart by mirroring, with opposite signs for the
// same facing. On a wall the image depends on the blow: 1 when the player faces away from the
// wall, 2 when facing towards it. The second kind has its own set, chosen by its turn flag
// compared with the player's facing.
TEST_F(LittleLaser, TheBrokenImageFollowsTheMountingAndThePlayersFacing) {
  struct Case {
    const char* name;
    POSITION_TYPE mount;
    SUB_TYPE sub;
    bool turn;
    bool playerTurn;
    const char* set;
    int image;
    float scaleX;
  };
  const SUB_TYPE normal = SUB_TYPE::LASER_LITTLE_BATTERY_VER_NORMAL;
  const SUB_TYPE two = SUB_TYPE::LASER_LITTLE_BATTERY_VER_TWO;
  const char* b1 = "laserLittleBattery.spritesBreak";
  const char* b2 = "laserLittleBattery.spritesBreak2";
  const Case cases[] = {
      {"ceiling, from the left", POSITION_TYPE::TOP, normal, false, false, b1, 0, 1.0f},
      {"ceiling, from the right", POSITION_TYPE::TOP, normal, false, true, b1, 0, -1.0f},
      {"floor, from the left", POSITION_TYPE::BOTTOM, normal, false, false, b1, 0, -1.0f},
      {"floor, from the right", POSITION_TYPE::BOTTOM, normal, false, true, b1, 0, 1.0f},
      {"left wall, from the left", POSITION_TYPE::LEFT, normal, false, false, b1, 1, 1.0f},
      {"left wall, from the right", POSITION_TYPE::LEFT, normal, false, true, b1, 2, 1.0f},
      {"right wall, from the left", POSITION_TYPE::RIGHT, normal, false, false, b1, 2, 1.0f},
      {"right wall, from the right", POSITION_TYPE::RIGHT, normal, false, true, b1, 1, 1.0f},
      {"second, facing the player", POSITION_TYPE::BOTTOM, two, false, false, b2, 0, 1.0f},
      {"second, its back to the player", POSITION_TYPE::BOTTOM, two, true, false, b2, 1, 1.0f},
  };
  float y = -40.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LaserLittleBatteryManager& battery = Little(300.0f, y, c.mount, c.sub, c.turn);
    y -= 30.0f;
    // No frame is run in this test: image, mirroring and breakTurn must be set by the call itself.
    // The batteries therefore stay where they were placed, which is why each gets its own height.
    BreakLaserLittleBattery(battery, c.playerTurn);
    EXPECT_EQ(battery.sprite->sprite, Image(c.set, c.image));
    EXPECT_EQ(battery.gameObject().transform.scaleX, c.scaleX);
    EXPECT_EQ(battery.breakTurn, c.playerTurn);
  }
}

}  // namespace
}  // namespace lasertest
