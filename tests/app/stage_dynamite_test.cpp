// Dynamite switches, dynamite, explosions, transform boxes and debris preloading as the running
// game shows them, through the runner: hand-made layouts, input scripts and the dump.
#include <gtest/gtest.h>

#include <string>

#include "runner_stage.hpp"

namespace runnertest {
namespace {

constexpr int BLOCK = 1;
constexpr int IRON_VASE = 301;
constexpr int TRANSFORM_BOX = 1800;
constexpr int SWITCH = 1900;
constexpr int DYNAMITE = 2000;
constexpr int PLAYER = 9999;

// Frames from the lighting to the explosion in the normal display: the lighting animation (34),
// 26 countdown images at 7 frames, 60 more to the explosion.
constexpr int TO_EXPLOSION = 34 + 26 * 7 + 60;
constexpr int TO_SIMPLE_BLAST = 300;

// Switches the simplified display on from the pause panel before anything moves.
const char* SIMPLIFIED_SCRIPT =
    "0 tap buttonPause\n"
    "0 tap ButtonDynamiteDirectionSimplifiedDisplayOn\n"
    "0 tap buttonClose\n";

int FirstPlay(const testjson::Value& dump, const std::string& clip) {
  for (const testjson::Value& s : dump["sounds"].items)
    if (s["clip"].text == clip) return static_cast<int>(s["frame"].number);
  return -1;
}

int Effects(const testjson::Value& dump, const std::string& name) {
  return static_cast<int>(dump["effects"][name].number);
}

bool BlockAt(const testjson::Value& dump, float x, float y) {
  for (const testjson::Value& b : dump["objects"]["blockManagerList"].items)
    if (b["x"].number == x && b["y"].number == y) return true;
  return false;
}

float CellX(int col) { return static_cast<float>(col * 32 + 16); }
float CellY(int row) { return -static_cast<float>(row * 32 + 16); }

// The player drops onto a switch at column 3; the dynamite stands at column 10, with blocks
// around it inside and outside its reach.
std::string SwitchAndDynamite() {
  return LayoutText({{9, 3, PLAYER}, {10, 3, SWITCH}, {10, 10, DYNAMITE}, {10, 12, BLOCK}, {8, 12, BLOCK},
                     {7, 13, BLOCK}, {10, 15, BLOCK}});
}

TEST(StageDynamite, TheSwitchUnderThePlayerLightsTheDynamiteWhichBlastsItsDiamond) {
  RunnerStage run(13, SwitchAndDynamite());
  ASSERT_TRUE(run.ok());
  testjson::Value dump = run.Run(60);
  const int lit = FirstPlay(dump, "dynamiteSwitchSE");
  ASSERT_GE(lit, 0) << "the player's weight pressed the switch down";
  EXPECT_EQ(dump["objects"]["dynamiteSwitchManagerList"][0]["sink"].number, 8);
  EXPECT_TRUE(dump["objects"]["dynamiteSwitchManagerList"][0]["buttonOnFlag"].boolean);
  EXPECT_EQ(FirstPlay(dump, "dynamiteStartSE"), lit + 3) << "the dynamite's first lit step is the switch's frame";
  EXPECT_EQ(dump["objects"]["dynamiteManagerList"][0]["phase"].text, "countdown");

  dump = run.Run(lit + TO_EXPLOSION - 60);
  EXPECT_EQ(dump["objects"]["dynamiteManagerList"][0]["phase"].text, "flash");
  EXPECT_EQ(Effects(dump, "dynamiteLightEffectTemplate"), 3);
  EXPECT_EQ(Plays(dump, "dynamiteCountSE"), 21);
  EXPECT_EQ(Plays(dump, "dynamiteCountOverSE"), 6);
  dump = run.Run(1);
  EXPECT_EQ(FirstPlay(dump, "dynamiteExplosionSE"), lit + TO_EXPLOSION);
  EXPECT_EQ(Effects(dump, "dynamiteExplosionEffectTemplate"), 1);
  EXPECT_TRUE(BlockAt(dump, CellX(12), CellY(10)));
  dump = run.Run(2);
  EXPECT_EQ(dump["objects"]["dynamiteManagerList"].size(), 0u) << "gone two frames after its explosion";
  EXPECT_EQ(dump["registry"]["dynamiteNum"].number, 0);

  // The blast, at the explosion's count 8 (its first step is the frame after it is made): the
  // diamond's cells, the floor under it included.
  dump = run.Run(6);
  EXPECT_TRUE(BlockAt(dump, CellX(12), CellY(10)));
  dump = run.Run(1);
  EXPECT_FALSE(BlockAt(dump, CellX(12), CellY(10)));
  EXPECT_FALSE(BlockAt(dump, CellX(12), CellY(8)));
  EXPECT_FALSE(BlockAt(dump, CellX(13), CellY(11)));
  EXPECT_TRUE(BlockAt(dump, CellX(13), CellY(7))) << "three across and three up is outside";
  EXPECT_TRUE(BlockAt(dump, CellX(15), CellY(10)));
  EXPECT_TRUE(BlockAt(dump, CellX(6), CellY(11)));
  EXPECT_EQ(dump["player"]["state"].text, "STAND") << "seven chips away, the player is safe";

  // The camera shakes for 30 frames of the explosion and is then back in its place.
  const eng::Camera& camera = run.engine().world().camera();
  EXPECT_FALSE(camera.x == 320.0f && camera.y == -180.0f);
  run.Run(22);
  EXPECT_EQ(camera.x, 320.0f);
  EXPECT_EQ(camera.y, -180.0f);
}

TEST(StageDynamite, WithTheSimplifiedDisplayTheBlastComesAtOnceAfterTheCount) {
  RunnerStage run(13, SwitchAndDynamite(), SIMPLIFIED_SCRIPT);
  ASSERT_TRUE(run.ok());
  testjson::Value dump = run.Run(60);
  const int lit = FirstPlay(dump, "dynamiteSwitchSE");
  ASSERT_GE(lit, 0);
  EXPECT_TRUE(dump["objects"]["dynamiteManagerList"][0]["SimplifiedDisplay"].boolean);
  EXPECT_EQ(FirstPlay(dump, "dynamiteStartSE"), -1) << "no lighting animation";
  dump = run.Run(lit + 120 - 60);
  EXPECT_EQ(Effects(dump, "dynamiteSimpleCountNumTemplate"), 0);
  dump = run.Run(1);
  EXPECT_EQ(Effects(dump, "dynamiteSimpleCountNumTemplate"), 1);
  dump = run.Run(TO_SIMPLE_BLAST - 120);
  EXPECT_EQ(FirstPlay(dump, "dynamiteExplosionSimpleSE"), lit + TO_SIMPLE_BLAST);
  EXPECT_EQ(dump["objects"]["dynamiteManagerList"].size(), 0u);
  EXPECT_FALSE(BlockAt(dump, CellX(12), CellY(10))) << "in the same frame";
  EXPECT_TRUE(BlockAt(dump, CellX(13), CellY(7)));
  EXPECT_EQ(Plays(dump, "dynamiteExplosionSE"), 0);
  EXPECT_EQ(Effects(dump, "dynamiteExplosionEffectTemplate"), 0);
  const eng::Camera& camera = run.engine().world().camera();
  EXPECT_EQ(camera.x, 320.0f) << "no shake";
}

TEST(StageDynamite, ThePlayerInABlastMissesInBothDisplays) {
  for (const bool simplified : {false, true}) {
    SCOPED_TRACE(simplified);
    // Two chips from the dynamite, on the switch that lights it.
    RunnerStage run(13, LayoutText({{9, 3, PLAYER}, {10, 3, SWITCH}, {10, 5, DYNAMITE}}),
                    simplified ? SIMPLIFIED_SCRIPT : "");
    ASSERT_TRUE(run.ok());
    testjson::Value dump = run.Run(40 + (simplified ? TO_SIMPLE_BLAST : TO_EXPLOSION + 8));
    EXPECT_EQ(dump["player"]["state"].text, "PLAYER_MISS");
  }
}

TEST(StageDynamite, TheBlastBreaksEveryKindItReaches) {
  constexpr int FLOAT_FLOOR = 602;
  constexpr int BIG_LASER = 1200;
  constexpr int PUNCHING_BOX = 1400;
  constexpr int KEY_BOX = 1700;
  RunnerStage run(13, LayoutText({{9, 2, PLAYER}, {10, 2, SWITCH}, {10, 10, DYNAMITE}, {9, 11, TRANSFORM_BOX},
                                  {10, 8, PUNCHING_BOX}, {8, 10, FLOAT_FLOOR}, {10, 12, KEY_BOX}, {7, 10, BIG_LASER}}));
  ASSERT_TRUE(run.ok());
  testjson::Value dump = run.Run(60);
  const int lit = FirstPlay(dump, "dynamiteSwitchSE");
  ASSERT_GE(lit, 0);
  for (const char* list : {"transformBoxManagerList", "punchingBoxManagerList", "floatFloorManagerList",
                           "keyBoxManagerList", "laserBigBatteryManagerList"})
    EXPECT_EQ(dump["objects"][list].size(), 1u) << list;
  dump = run.Run(lit + TO_EXPLOSION + 1 + 8 + 1 - 60);
  for (const char* list : {"transformBoxManagerList", "punchingBoxManagerList", "floatFloorManagerList",
                           "keyBoxManagerList", "laserBigBatteryManagerList"})
    EXPECT_EQ(dump["objects"][list].size(), 0u) << list;
  EXPECT_EQ(Effects(dump, "breakMachineEffectTemplate"), 2) << "the transform box and the big laser";
}

TEST(StageDynamite, OnTheBonusStageABlastTouchingAnItemTakesEveryItem) {
  constexpr int BONUS_DYNAMITE = 2002;
  constexpr int JACK_HAMMER = 1300;
  RunnerStage run(22, LayoutText({{9, 2, PLAYER}, {10, 2, SWITCH}, {10, 10, BONUS_DYNAMITE}, {9, 10, JACK_HAMMER},
                                  {3, 17, JACK_HAMMER}}),
                  SIMPLIFIED_SCRIPT);
  ASSERT_TRUE(run.ok());
  testjson::Value dump = run.Run(60);
  const int lit = FirstPlay(dump, "dynamiteSwitchSE");
  ASSERT_GE(lit, 0);
  EXPECT_EQ(dump["objects"]["stageItemManagerList"].size(), 2u);
  dump = run.Run(lit + TO_SIMPLE_BLAST + 1 - 60);
  EXPECT_EQ(dump["objects"]["stageItemManagerList"].size(), 0u) << "the far item went too";
  EXPECT_EQ(dump["registry"]["stageItemNum"].number, 0);
}

TEST(StageDynamite, APunchedTransformBoxShootsItsArmsAndDrawsThemBack) {
  // The player walks up to the box and punches it; an iron vase sits a chip above the box.
  RunnerStage run(13,
                  LayoutText({{7, 3, BLOCK}, {7, 4, BLOCK}, {7, 5, BLOCK}, {7, 6, BLOCK}, {7, 7, BLOCK}, {7, 8, BLOCK},
                              {7, 9, BLOCK}, {7, 10, BLOCK}, {6, 7, PLAYER}, {6, 9, TRANSFORM_BOX}, {4, 9, IRON_VASE}}),
                  "0 down right\n30 up right\n40 down punch\n41 up punch\n160 down punch\n161 up punch\n");
  ASSERT_TRUE(run.ok());
  testjson::Value dump = run.Run(100);
  const testjson::Value& box = dump["objects"]["transformBoxManagerList"][0];
  EXPECT_EQ(box["state"].text, "TRANSFORM_BOX_MOVE_V_GO");
  EXPECT_EQ(box["armUp"].number, 32);
  EXPECT_EQ(box["armDown"].number, 0) << "the platform holds the down arm back";
  EXPECT_EQ(dump["objects"]["transformBoxManagerList"].size(), 3u);
  EXPECT_EQ(dump["objects"]["boxManagerList"][0]["y"].number, CellY(6) + 64.0f) << "the vase was lifted a chip";
  EXPECT_EQ(Plays(dump, "transformStartSE"), 1);
  // Its arms draw inside their masks, one each.
  int armMasks = 0;
  for (const testjson::Value& m : dump["masks"].items) armMasks += m["maskedID"].number >= 1801 ? 1 : 0;
  EXPECT_EQ(armMasks, 2);

  // The second punch: back, turn, then out sideways, shoving the player away.
  dump = run.Run(140);
  const testjson::Value& turned = dump["objects"]["transformBoxManagerList"][0];
  EXPECT_EQ(turned["state"].text, "TRANSFORM_BOX_MOVE_H_GO");
  EXPECT_EQ(turned["armUp"].number, 0);
  EXPECT_EQ(turned["armLeft"].number, 32);
  EXPECT_EQ(turned["armRight"].number, 32);
  EXPECT_EQ(dump["player"]["x"].number + 7.0f, CellX(9) - 16.0f - 32.0f) << "pushed off by the left arm";
  EXPECT_EQ(dump["objects"]["boxManagerList"][0]["y"].number, CellY(6) + 32.0f) << "the vase sank back onto the box";
}

TEST(StageDynamite, DebrisIsPreloadedEveryOtherFrameOnlyWhileThereIsDynamite) {
  struct Case {
    bool dynamite;
    int doneAfter;  // frames until preloading is over; 0: never
  };
  // The floor's 20 blocks and the switch, one every second frame; the 22nd call finds none.
  for (const Case c : {Case{true, 43}, Case{false, 0}}) {
    SCOPED_TRACE(c.dynamite);
    std::vector<Cell> cells = {{5, 2, PLAYER}, {10, 16, SWITCH}};
    if (c.dynamite) cells.push_back({10, 10, DYNAMITE});
    RunnerStage run(13, LayoutText(cells));
    ASSERT_TRUE(run.ok());
    const int before = c.dynamite ? c.doneAfter - 1 : 200;
    testjson::Value dump = run.Run(before);
    EXPECT_FALSE(dump["registry"]["finishPreload"].boolean);
    dump = run.Run(1);
    EXPECT_EQ(dump["registry"]["finishPreload"].boolean, c.dynamite);
    if (!c.dynamite) {
      EXPECT_EQ(Effects(dump, "debrisTemplate"), 0) << "nothing made ahead without dynamite";
    }
  }
}

}  // namespace
}  // namespace runnertest
