// The end of the game as the running game plays it, through the runner: a hand-made final
// stage with the treasure box and its arrow, the sword on its pedestal, and the return goal
// over three blocks. Punching the box throws out the beans; catching them pauses the game
// behind their window; its late button wins the stage, plays the clear music and opens the
// goal. Taking the sword opens its window for 470 frames; from the second win on it can be
// skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_stage.hpp"
#include "world/game_manager.hpp"

namespace runnertest {
namespace {

constexpr int PLAYER = 9999;
constexpr int TREASURE_BOX = 2400;
constexpr int ARROW_GET = 2101;
constexpr int ARROW_BACK = 2102;
constexpr int SWORD = 2250;
constexpr int GOAL_END = 9803;

// A 120 x 120 final map: a floor of blocks along row 12 from column 28 to 51 (in view of the
// shaft ride's camera at x 1280), and the given cells.
std::string EndLayoutText(const std::vector<Cell>& cells) {
  std::vector<int32_t> grid(120 * 120, 0);
  for (int c = 28; c <= 51; ++c) grid[static_cast<size_t>(12 * 120 + c)] = 1;
  for (const Cell& cell : cells) grid[static_cast<size_t>(cell.row * 120 + cell.col)] = cell.code;
  std::string out;
  for (int r = 0; r < 120; ++r) {
    for (int c = 0; c < 120; ++c) out += std::to_string(grid[static_cast<size_t>(r * 120 + c)]) + " ";
    out += "\n";
  }
  return out;
}

const std::vector<Cell> END_STAGE = {{11, 31, PLAYER},     {11, 34, TREASURE_BOX}, {10, 34, ARROW_GET},
                                     {11, 39, SWORD},      {11, 46, GOAL_END},     {9, 46, ARROW_BACK}};
// The same without the sword, whose pedestal's steps would stop a walk to the goal.
const std::vector<Cell> TREASURE_STAGE = {{11, 31, PLAYER}, {11, 34, TREASURE_BOX}, {10, 34, ARROW_GET},
                                          {11, 46, GOAL_END}, {9, 46, ARROW_BACK}};

bool Shown(RunnerStage& run, const std::string& name) {
  eng::GameObject* o = run.engine().world().Find(name);
  return o != nullptr && o->activeInHierarchy();
}

// Walks up to the box, punches it open, waits for the beans to land left of it and walks into
// them (frame 250); their window's button shows 210 frames later, and a tap one frame too early
// presses nothing.
const char* TREASURE_SCRIPT = R"(
2   down right
38  up right
45  down punch
47  up punch
240 down left
252 up left
461 tap buttonTap
462 tap buttonTap
500 down right
)";
constexpr int CATCH_FRAME = 250;
constexpr int TAP_FRAME = 462;

TEST(StageEnd, TheCaughtTreasureHoldsTheGameUntilItsButtonWinsTheStage) {
  RunnerStage run(21, EndLayoutText(TREASURE_STAGE), TREASURE_SCRIPT);
  ASSERT_TRUE(run.ok());
  testjson::Value dump = run.Run(60);
  ASSERT_EQ(dump["objects"]["treasureBoxManagerList"].size(), 1u);
  EXPECT_TRUE(dump["objects"]["treasureBoxManagerList"][0]["openFlag"].boolean);
  ASSERT_EQ(dump["objects"]["attentionVmoveManagerList"].size(), 1u) << "the box's arrow goes with the punch";
  EXPECT_EQ(dump["objects"]["attentionVmoveManagerList"][0]["subType"].text, "ATTENTION_V_MOVE_BACK_TO_TITLE");
  EXPECT_EQ(dump["objects"]["attentionVmoveManagerList"][0]["image"].number, -1) << "hidden until the goal opens";
  ASSERT_EQ(dump["treasureItems"].size(), 1u);
  EXPECT_EQ(Plays(dump, "showTreasureItemSE"), 1);

  dump = run.Run(CATCH_FRAME + 1 - 60);
  EXPECT_TRUE(dump["pause"].boolean);
  EXPECT_EQ(dump["treasureItems"].size(), 0u);
  EXPECT_TRUE(dump["canvases"]["canvasGetTreasureItem"].boolean);
  EXPECT_FALSE(dump["canvases"]["canvasUI"].boolean);
  EXPECT_EQ(dump["music"]["clip"].text, "") << "the music stops for the beans' own sound";
  EXPECT_EQ(Plays(dump, "getTreasureItemSE"), 1);
  const double playerX = dump["player"]["x"].number;

  // Paused: nothing moves, the button comes late.
  dump = run.Run(TAP_FRAME - CATCH_FRAME - 1);
  EXPECT_TRUE(dump["pause"].boolean);
  EXPECT_EQ(dump["player"]["x"].number, playerX);
  EXPECT_TRUE(Shown(run, "buttonTap"));
  EXPECT_FALSE(dump["registry"]["stageEndClear"].boolean) << "the tap before the button showed pressed nothing";

  dump = run.Run(1);
  EXPECT_FALSE(dump["pause"].boolean);
  EXPECT_TRUE(dump["registry"]["stageEndClear"].boolean);
  EXPECT_FALSE(dump["canvases"]["canvasGetTreasureItem"].boolean);
  EXPECT_TRUE(dump["canvases"]["canvasUI"].boolean);
  EXPECT_TRUE(Shown(run, "canvasAllClear"));
  EXPECT_FALSE(dump["canvases"].has("canvasAllClear")) << "the map's sign, not the bonus stage's window";
  EXPECT_EQ(dump["music"]["clip"].text, "bgm_clear");
  EXPECT_EQ(dump["prefs"]["LAST_PLAY_STAGE_NO"].number, 21) << "written 22 for the music, then 21 again";

  // The goal opened on the tap's frame, with its sound, and shows its arrow at its frame 16.
  dump = run.Run(15);
  EXPECT_EQ(dump["objects"]["goal"]["count"].number, 16);
  EXPECT_EQ(dump["objects"]["goal"]["returnImage"].number, 3);
  EXPECT_EQ(dump["objects"]["attentionVmoveManagerList"][0]["stageEndReturnFlag"].boolean, false);
  dump = run.Run(1);
  EXPECT_EQ(dump["objects"]["goal"]["returnImage"].number, 6);
  EXPECT_EQ(dump["objects"]["goal"]["scaleY"].number, 360);
  EXPECT_EQ(dump["objects"]["attentionVmoveManagerList"][0]["image"].number, 2);
  EXPECT_EQ(Plays(dump, "EndReturnSE"), 1);
  EXPECT_FALSE(dump["objects"]["goal"]["UnderBlockBreak"].boolean);

  // Now the goal takes the player: the final clear begins.
  dump = run.Run(250);
  EXPECT_EQ(dump["player"]["state"].text, "PLAYER_CLEAR_END");
  EXPECT_EQ(Plays(dump, "clearSE"), 1);
  EXPECT_EQ(dump["objects"]["attentionVmoveManagerList"].size(), 0u) << "the return arrow goes with the clear";
}

// Walks onto the pedestal's top step, level with the sword, and punches facing it.
const char* SWORD_SCRIPT = R"(
2    down right
100  down jump
102  up jump
116  up right
150  down punch
152  up punch
1000 down punch
1002 up punch
1130 tap buttonSkip
1131 tap buttonSkip
)";

TEST(StageEnd, TheSwordsWindowPlaysOutTheFirstTimeAndCanBeSkippedAfter) {
  RunnerStage run(21, EndLayoutText(END_STAGE), SWORD_SCRIPT);
  ASSERT_TRUE(run.ok());
  // The press walks the player to 11 units left of the sword, then the pose begins.
  testjson::Value dump = run.Run(151);
  EXPECT_TRUE(dump["player"]["adjustGetHolySwordPosition"].boolean);
  dump = run.Run(30);
  EXPECT_EQ(dump["player"]["state"].text, "PLAYER_GET_HOLY_SWORD");
  const testjson::Value& sword = dump["objects"]["holySwordManagerList"][0];
  EXPECT_EQ(dump["player"]["x"].number, sword["x"].number - 11);

  // Frame 130 of the pose opens the window, pauses the game and starts the sword's music.
  dump = run.Run(297 - 181);
  EXPECT_FALSE(dump["pause"].boolean);
  EXPECT_TRUE(dump["objects"]["holySwordManagerList"][0]["getFlag"].boolean);
  dump = run.Run(1);
  EXPECT_TRUE(dump["pause"].boolean);
  EXPECT_TRUE(dump["canvases"]["canvasGetHolySword"].boolean);
  EXPECT_EQ(dump["music"]["clip"].text, "bgm_get_holy_sword");
  EXPECT_EQ(Plays(dump, "getHolySwordSE"), 1);
  EXPECT_EQ(dump["player"]["getHolySwordCount"].number, 131);
  // No skip button the first time: it closes itself after 470 of its frames.
  dump = run.Run(470);
  EXPECT_TRUE(dump["pause"].boolean);
  EXPECT_FALSE(Shown(run, "buttonSkip"));
  dump = run.Run(1);
  EXPECT_FALSE(dump["pause"].boolean);
  EXPECT_FALSE(dump["canvases"]["canvasGetHolySword"].boolean);
  EXPECT_EQ(dump["music"]["clip"].text, "bgm_end");
  EXPECT_EQ(dump["player"]["getHolySwordCount"].number, 131) << "the pose goes on where it stopped";

  // The pose ends at its frame 328, the sword back in its stone.
  dump = run.Run(1000 - 769);
  EXPECT_EQ(dump["player"]["state"].text, "STAND");
  EXPECT_FALSE(dump["objects"]["holySwordManagerList"][0]["getFlag"].boolean);

  // Won again (the press on frame 1000 is the pose's frame 0): the window, shown on frame 1130,
  // now offers its skip button; a tap at the start of that frame is too early.
  dump = run.Run(1131 - 1000);
  EXPECT_TRUE(dump["pause"].boolean);
  EXPECT_TRUE(Shown(run, "buttonSkip"));
  dump = run.Run(1);
  EXPECT_FALSE(dump["pause"].boolean) << "the skip closes the window on its next step";
  EXPECT_FALSE(dump["canvases"]["canvasGetHolySword"].boolean);
  EXPECT_EQ(dump["music"]["clip"].text, "bgm_end");
  dump = run.Run(1);
  EXPECT_EQ(dump["player"]["getHolySwordCount"].number, 286) << "the pose jumped to its frame 285";
  dump = run.Run(328 - 286);
  EXPECT_EQ(dump["player"]["state"].text, "PLAYER_GET_HOLY_SWORD");
  dump = run.Run(1);
  EXPECT_EQ(dump["player"]["state"].text, "STAND");
}

// Once the stage is won the sword's pose is shorter and has no window: the raised sword stays up
// until any input is held, and the pose ends 29 frames later.
TEST(StageEnd, AfterTheWonStageTheSwordIsHeldUpUntilAnyInput) {
  RunnerStage run(21, EndLayoutText(END_STAGE), R"(
2    down right
100  down jump
102  up jump
116  up right
150  down punch
152  up punch
400  down left
401  up left
)");
  ASSERT_TRUE(run.ok());
  run.Run(1);
  // Stands for the treasure window's close; the goal's opening does not matter here.
  run.engine().world().FindComponent<GameManager>()->stageEndClear = true;
  testjson::Value dump = run.Run(399);
  EXPECT_EQ(dump["player"]["state"].text, "PLAYER_GET_HOLY_SWORD");
  EXPECT_TRUE(dump["objects"]["holySwordManagerList"][0]["getFlag"].boolean);
  EXPECT_FALSE(dump["pause"].boolean);
  EXPECT_FALSE(dump["canvases"]["canvasGetHolySword"].boolean);
  EXPECT_EQ(Plays(dump, "getHolySwordSE"), 0);
  EXPECT_EQ(dump["music"]["starts"].has("bgm_get_holy_sword"), false);
  dump = run.Run(29);
  EXPECT_EQ(dump["player"]["state"].text, "PLAYER_GET_HOLY_SWORD");
  dump = run.Run(1);
  EXPECT_EQ(dump["player"]["state"].text, "STAND");
  EXPECT_FALSE(dump["objects"]["holySwordManagerList"][0]["getFlag"].boolean);
}

}  // namespace
}  // namespace runnertest
