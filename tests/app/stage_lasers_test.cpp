// Small and big lasers as the running game builds and plays them: a layout through the stage
// builder, an input script, the dump read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runner_stage.hpp"

namespace runnertest {
namespace {

constexpr int BLOCK = 1;
constexpr int VASE = 300;
constexpr int IRON_VASE = 301;
constexpr int LITTLE_FLOOR = 1100;
constexpr int LITTLE_RIGHT_WALL = 1102;
constexpr int BIG_LEFT = 1200;
constexpr int BIG_RISING = 1204;
constexpr int BIG_RIGHT_1209 = 1209;
constexpr int PLAYER = 9999;

// Frame 0 is the battery's first frame: after n frames its count is n.
constexpr int LITTLE_FIRE = 50;
// With the game's eight charge images the template's battery makes its beam on frame 165.
constexpr int BIG_BEAM = 165;

const testjson::Value& First(const testjson::Value& dump, const char* list) { return dump["objects"][list][0]; }
size_t Count(const testjson::Value& dump, const char* list) { return dump["objects"][list].size(); }

template <class Done>
int RunUntil(RunnerStage& run, int limit, Done done) {
  for (int f = 1; f <= limit; ++f)
    if (done(run.Run(1))) return f;
  return 0;
}

TEST(StageLasers, ASmallBeamSwitchesOnAtFrameFiftyAndKillsOnlyAnUnshieldedPlayer) {
  for (const bool shielded : {false, true}) {
    SCOPED_TRACE(shielded ? "a block before the player" : "nothing before the player");
    // The battery on the right wall fires left along the floor at the player's height.
    std::vector<Cell> cells = {{10, 18, LITTLE_RIGHT_WALL}, {10, 2, PLAYER}};
    if (shielded) cells.push_back({10, 10, BLOCK});
    RunnerStage run(3, LayoutText(cells));
    ASSERT_TRUE(run.ok());
    testjson::Value dump = run.Run(LITTLE_FIRE);
    EXPECT_EQ(Count(dump, "laserLittleBulletManagerList"), 0u);
    dump = run.Run(1);
    ASSERT_EQ(Count(dump, "laserLittleBulletManagerList"), 1u);
    const testjson::Value& beam = First(dump, "laserLittleBulletManagerList");
    EXPECT_EQ(beam["x"].number, 589);
    EXPECT_EQ(beam["moveState"].text, "LEFT");
    // One short of the block's right edge (351) or the player's (86).
    EXPECT_EQ(beam["length"].number, shielded ? 237 : 502);
    EXPECT_EQ(dump["player"]["state"].text == "PLAYER_MISS", !shielded);
    EXPECT_EQ(dump["effects"]["laserLittleHitEffectTemplate"].number, 1);
  }
}

TEST(StageLasers, APunchKnocksASmallBatteryOffItFliesAwayAndNeverFires) {
  RunnerStage run(3, LayoutText({{10, 4, PLAYER}, {10, 5, LITTLE_FLOOR}}), "2 down punch\n3 up punch\n");
  ASSERT_TRUE(run.ok());
  const int knocked = RunUntil(run, 20, [](const testjson::Value& d) {
    return Count(d, "laserLittleBatteryManagerList") == 1 &&
           First(d, "laserLittleBatteryManagerList")["state"].text == "LASER_LITTLE_BATTERY_BREAK";
  });
  ASSERT_GT(knocked, 0);
  testjson::Value dump = run.Dump();
  EXPECT_EQ(Plays(dump, "breakLaserLittleBatterySE"), 1);
  EXPECT_EQ(dump["effects"]["breakMachineEffectTemplate"].number, 1);
  EXPECT_TRUE(First(dump, "laserLittleBatteryManagerList")["breakFlag"].boolean);
  // Away from the player: up and to the right, ten units a frame each way.
  const double x = First(dump, "laserLittleBatteryManagerList")["x"].number;
  const double y = First(dump, "laserLittleBatteryManagerList")["y"].number;
  dump = run.Run(10);
  EXPECT_EQ(First(dump, "laserLittleBatteryManagerList")["x"].number, x + 100);
  EXPECT_EQ(First(dump, "laserLittleBatteryManagerList")["y"].number, y + 100);
  // Gone after 120 flying frames, the knock's own frame the first of them; it never fired.
  int left = RunUntil(run, 200, [](const testjson::Value& d) {
    EXPECT_EQ(Count(d, "laserLittleBulletManagerList"), 0u);
    return Count(d, "laserLittleBatteryManagerList") == 0;
  });
  EXPECT_EQ(1 + 10 + left, 120);
}

TEST(StageLasers, ABigBatteryOfCode1209TurnsItsPhasesOnItsMarks) {
  RunnerStage run(3, LayoutText({{5, 1, BIG_RIGHT_1209}, {10, 2, PLAYER}}));
  ASSERT_TRUE(run.ok());
  struct Mark {
    int count;
    const char* before;
    const char* after;
  };
  const Mark marks[] = {{50, "NONE", "CHARGE_ONE"}, {90, "CHARGE_ONE", "CHARGE_TWO"}, {130, "CHARGE_TWO", "SHOT"},
                        {306, "SHOT", "CHARGE_TWO"}, {402, "CHARGE_TWO", "CHARGE_ONE"}, {498, "CHARGE_ONE", "NONE"}};
  int frames = 0;
  for (const Mark& m : marks) {
    SCOPED_TRACE(m.count);
    // After `count` frames the battery has stepped its frames 0 to count - 1.
    testjson::Value dump = run.Run(m.count - frames);
    EXPECT_EQ(First(dump, "laserBigBatteryManagerList")["chargeState"].text, m.before);
    dump = run.Run(1);
    frames = m.count + 1;
    EXPECT_EQ(First(dump, "laserBigBatteryManagerList")["chargeState"].text, m.after);
    if (m.count == 306) {
      ASSERT_EQ(Count(dump, "laserBigBulletManagerList"), 1u) << "the beam lingers";
      EXPECT_EQ(First(dump, "laserBigBulletManagerList")["moveState"].text, "RIGHT");
      EXPECT_EQ(First(dump, "laserBigBulletManagerList")["countLaserEnd"].number, 1);
      EXPECT_EQ(Count(run.Run(6), "laserBigBulletManagerList"), 0u);
      frames += 6;
    }
  }
}

TEST(StageLasers, TheBigBeamShattersAVaseAndPushesAnIronVaseFasterAndFaster) {
  // Along the floor from the right: a vase, then an iron vase; the player stands aside.
  RunnerStage run(3, LayoutText({{10, 18, BIG_LEFT}, {10, 14, VASE}, {10, 10, IRON_VASE}, {6, 2, BLOCK}, {5, 2, PLAYER}}));
  ASSERT_TRUE(run.ok());
  testjson::Value dump = run.Run(BIG_BEAM);
  EXPECT_EQ(Count(dump, "laserBigBulletManagerList"), 0u);
  dump = run.Run(1);
  ASSERT_EQ(Count(dump, "laserBigBulletManagerList"), 1u);
  EXPECT_EQ(Plays(dump, "breakVaseSE"), 1);
  ASSERT_EQ(Count(dump, "boxManagerList"), 1u);
  // Up to the iron vase's right edge at 335, from the mouth at 560.
  EXPECT_EQ(First(dump, "laserBigBulletManagerList")["length"].number, 224);

  // Carried left a little more every frame, never more than five units a frame.
  double x = First(dump, "boxManagerList")["x"].number;
  std::vector<int> moves;
  for (int f = 0; f < 16; ++f) {
    const double now = First(run.Run(1), "boxManagerList")["x"].number;
    moves.push_back(static_cast<int>(x - now));
    x = now;
  }
  EXPECT_TRUE(std::is_sorted(moves.begin(), moves.end())) << ::testing::PrintToString(moves);
  EXPECT_EQ(moves.front(), 1);
  EXPECT_EQ(moves.back(), 5);
  EXPECT_EQ(run.Dump()["player"]["state"].text, "STAND");
}

TEST(StageLasers, TheBigBeamKillsThePlayerTheFrameItIsMade) {
  RunnerStage run(3, LayoutText({{10, 18, BIG_LEFT}, {10, 2, PLAYER}}));
  ASSERT_TRUE(run.ok());
  EXPECT_EQ(run.Run(BIG_BEAM)["player"]["state"].text, "STAND");
  EXPECT_EQ(run.Run(1)["player"]["state"].text, "PLAYER_MISS");
}

TEST(StageLasers, ALiftBatteryOfCode1204RisesTwoUnitsAFrameAndOneWhileFiring) {
  RunnerStage run(3, LayoutText({{8, 10, BIG_RISING}, {10, 16, PLAYER}}));
  ASSERT_TRUE(run.ok());
  testjson::Value dump = run.Run(1);
  EXPECT_EQ(dump["registry"]["liftNum"].number, 1);
  auto stepY = [&run](int frames) {
    const double before = First(run.Run(frames - 1), "laserBigBatteryManagerList")["y"].number;
    return First(run.Run(1), "laserBigBatteryManagerList")["y"].number - before;
  };
  // Frames 1 to 100, then the shot from frame 112 to 384 with the turn at the top in it, then
  // the way down and back up at full speed.
  EXPECT_EQ(stepY(100), 2);
  EXPECT_EQ(stepY(20), -1);
  EXPECT_EQ(stepY(200), -1);
  EXPECT_EQ(std::abs(stepY(80)), 2);
}

}  // namespace
}  // namespace runnertest
