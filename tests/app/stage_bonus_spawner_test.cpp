// The bonus stage's battery spawner as the running game has it, through the runner: a rising
// bonus battery from the square below the bottom right every 96 frames while dynamite remains,
// none while the square is taken or 100 batteries are out, and none on any other stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_stage.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace runnertest {
namespace {

constexpr int PLAYER = 9999;
constexpr int BONUS_DYNAMITE = 2002;
constexpr int BLOCK = 1;

// A floor with a gap at columns 17 and 18, where the batteries come up.
std::vector<Cell> BonusCells(bool dynamite) {
  std::vector<Cell> cells = {{10, 2, PLAYER}};
  for (int c = 0; c < 20; ++c)
    if (c != 17 && c != 18) cells.push_back({11, c, BLOCK});
  if (dynamite) cells.push_back({10, 8, BONUS_DYNAMITE});
  return cells;
}

size_t Batteries(const testjson::Value& dump) { return dump["objects"]["laserBigBatteryManagerList"].size(); }

TEST(BonusSpawner, SendsUpABatteryEveryNinetySixFramesWhileDynamiteRemains) {
  RunnerStage run(22, LayoutText(BonusCells(true), false));
  ASSERT_TRUE(run.ok());
  testjson::Value dump = run.Run(1);
  ASSERT_EQ(Batteries(dump), 1u) << "the first on the spawner's frame 0";
  const testjson::Value& first = dump["objects"]["laserBigBatteryManagerList"][0];
  EXPECT_EQ(first["subType"].text, "LASER_BIG_BATTERY_BONUS");
  EXPECT_EQ(first["moveState"].text, "UP");
  EXPECT_EQ(first["ID"].number, 1200);
  EXPECT_EQ(first["x"].number, 560);
  EXPECT_EQ(first["liftDir"].number, 2);
  EXPECT_EQ(dump["registry"]["liftNum"].number, 1);
  struct Case {
    int frames;  // run so far
    size_t batteries;
  };
  const Case cases[] = {{96, 1}, {97, 2}, {192, 2}, {193, 3}};
  int done = 1;
  for (const Case& c : cases) {
    dump = run.Run(c.frames - done);
    done = c.frames;
    EXPECT_EQ(Batteries(dump), c.batteries) << "after " << c.frames << " frames";
  }
  EXPECT_EQ(dump["objects"]["laserBigBatteryManagerList"][2]["ID"].number, 1202);
  EXPECT_LT(dump["objects"]["laserBigBatteryManagerList"][0]["y"].number, -449 + 192) << "they rise";
}

TEST(BonusSpawner, MakesNothingWithoutDynamiteOrOnAnotherStage) {
  for (int stage : {22, 3}) {
    SCOPED_TRACE(stage);
    RunnerStage run(stage, LayoutText(BonusCells(stage != 22), false));
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(Batteries(run.Run(200)), 0u);
    EXPECT_EQ(run.engine().world().Find("AllStageClearManager") != nullptr, stage == 22);
  }
}

TEST(BonusSpawner, SkipsATurnWhileItsSquareIsTakenOrAHundredBatteriesAreOut) {
  struct Case {
    const char* name;
    bool blockSquare;
  };
  for (const Case& c : {Case{"square taken", true}, Case{"a hundred out", false}}) {
    SCOPED_TRACE(c.name);
    RunnerStage run(22, LayoutText(BonusCells(true), false));
    ASSERT_TRUE(run.ok());
    run.Run(90);
    GameManager& gm = *run.engine().world().FindComponent<GameManager>();
    if (c.blockSquare) {
      // Something solid stands in the square for the frame-96 turn only.
      Util::UpdateMapPassRange_Fix(550.0f, -440.0f, 560.0f, -450.0f, GameManager::BLOCK_ID_BASE);
    } else {
      gm.laserBigBatteryNum = GameManager::LASER_BIG_BATTERY_MAX;
    }
    testjson::Value dump = run.Run(10);
    EXPECT_EQ(Batteries(dump), 1u);
    if (c.blockSquare) {
      Util::UpdateMapPassRange_Fix(550.0f, -440.0f, 560.0f, -450.0f, 0);
    } else {
      gm.laserBigBatteryNum = 1;
    }
    dump = run.Run(93);
    EXPECT_EQ(Batteries(dump), 2u) << "96 frames later it tries again";
  }
}

}  // namespace
}  // namespace runnertest
