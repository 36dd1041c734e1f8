// Items, keys, key boxes and punching boxes as the running game builds and plays them, through
// the runner: layouts, input scripts and the dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_stage.hpp"
#include "world/game_manager.hpp"

namespace runnertest {
namespace {

// Layout codes, each placed in a LayoutText cell as {row, column, code}. Cells are 32 units wide
// and y falls as the row grows, so a piece's centre is x = column * 32 + 16, y = -(row * 32 + 16):
// {7, 10} is (336, -240). The expected coordinates below come from this.
constexpr int BLOCK = 1;
constexpr int VASE = 300;
constexpr int IRON_VASE = 301;
constexpr int JACK_HAMMER = 1300;
constexpr int KEY_YELLOW = 1301;
constexpr int PUNCHING_BOX_RIGHT = 1400;
constexpr int KEY_BOX_YELLOW = 1700;
constexpr int KEY_BOX_RED = 1701;
constexpr int PLAYER = 9999;

// Reads how many effects of a template the dump reports at that moment, not a running total, so a
// check for 0 can also mean that the effect has ended.
int Effects(const testjson::Value& dump, const std::string& name) {
  return static_cast<int>(dump["effects"][name].number);
}

// Takes the first entry with this clip name, so later plays of the same clip are ignored; -1 means
// it is not in the list, which callers rule out before using the frame in sums.
int SoundFrame(const testjson::Value& dump, const std::string& clip) {
  for (const testjson::Value& s : dump["sounds"].items)
    if (s["clip"].text == clip) return static_cast<int>(s["frame"].number);
  return -1;
}

std::vector<std::string> KeyBoxColours(const testjson::Value& dump) {
  std::vector<std::string> colours;
  for (const testjson::Value& kb : dump["objects"]["keyBoxManagerList"].items) colours.push_back(kb["subType"].text);
  return colours;
}

TEST(StageItemsAndBoxes, ItemsFloatOffTheGridsAndBob) {
  RunnerStage run(3, LayoutText({{10, 2, PLAYER}, {7, 10, KEY_YELLOW}, {7, 14, JACK_HAMMER}}));
  ASSERT_TRUE(run.ok());
  float low = 0.0f, high = 0.0f;
  // Both items feed one low and one high, and 120 frames must be long enough for the bob to reach
  // both ends of its swing.
  for (int frame = 0; frame < 120; ++frame) {
    const testjson::Value dump = run.Run(1);
    ASSERT_EQ(dump["objects"]["stageItemManagerList"].size(), 2u);
    for (const testjson::Value& item : dump["objects"]["stageItemManagerList"].items) {
      EXPECT_EQ(item["neutralY"].number, -240.0);
      low = std::min(low, static_cast<float>(item["bob"].number));
      high = std::max(high, static_cast<float>(item["bob"].number));
    }
  }
  EXPECT_NEAR(low, -5.0f, 0.01f);
  EXPECT_NEAR(high, 5.0f, 0.01f);
  GameManager* gm = run.engine().world().FindComponent<GameManager>();
  ASSERT_NE(gm, nullptr);
  // The cell at the key's centre (336, -240): a normal stage's grid starts 270 rows above and 320
  // columns left of world 0. Zero in both layers means the item blocks nothing there.
  EXPECT_EQ(gm->mapPassObject->Get(270 + 240, 320 + 336), 0);
  EXPECT_EQ(gm->mapPassFix->Get(270 + 240, 320 + 336), 0);
}

TEST(StageItemsAndBoxes, AKeyOpensItsColourAndTheJackhammerRevealsItsButton) {
  // The player walks over a yellow key and the jackhammer; two yellow boxes and a red one wait.
  const std::string layout = LayoutText({{10, 2, PLAYER},
                                         {10, 4, KEY_YELLOW},
                                         {10, 7, JACK_HAMMER},
                                         {10, 12, KEY_BOX_YELLOW},
                                         {10, 14, KEY_BOX_RED},
                                         {4, 17, KEY_BOX_YELLOW}});
  // The jackhammer key goes down at script frame 160, after the 150-frame loop, so it only takes
  // effect in the 20 frames run at the end.
  RunnerStage run(3, layout, "0 down right\n85 up right\n160 key c down\n");
  ASSERT_TRUE(run.ok());
  GameManager* gm = run.engine().world().FindComponent<GameManager>();
  ASSERT_NE(gm, nullptr);
  int opened = -1, shown = -1;
  testjson::Value dump;
  for (int frame = 1; frame <= 150; ++frame) {
    dump = run.Run(1);
    // The list starts with three boxes, so a size of 1 means both yellow ones are gone, the far
    // one at {4, 17} included. Had they gone on different frames, the effect counts could still
    // differ from two boxes' worth.
    if (opened < 0 && dump["objects"]["keyBoxManagerList"].size() == 1) {
      opened = frame;
      // Each opened box leaves a slash and two lock halves; nothing breaks.
      EXPECT_EQ(Effects(dump, "keyBoxUnLockSlashEffectTemplate"), 2);
      EXPECT_EQ(Effects(dump, "keyBoxUnLockEffectTemplate"), 4);
      EXPECT_EQ(Effects(dump, "debrisTemplate"), 0);
      EXPECT_EQ(Effects(dump, "getItemEffectTemplate"), 1);
    }
    // Keeps only the first frame on which the button is active; the null test covers frames on
    // which the manager has no button set.
    if (shown < 0 && gm->buttonJackHammer != nullptr && gm->buttonJackHammer->activeSelf()) shown = frame;
  }
  ASSERT_GT(opened, 0) << "the yellow boxes never opened";
  EXPECT_EQ(KeyBoxColours(dump), std::vector<std::string>{"KEY_BOX_RED"});
  EXPECT_EQ(Plays(dump, "keyBoxUnLockSE"), 1);
  EXPECT_EQ(Plays(dump, "breakKeyBoxSE"), 0);
  EXPECT_EQ(dump["objects"]["stageItemManagerList"].size(), 0u);
  // The lock halves fly for 91 frames.
  EXPECT_EQ(Effects(dump, "keyBoxUnLockEffectTemplate"), 0);

  // The icon reaches the button on its 31st step: 31 frames after the pickup.
  const int picked = SoundFrame(dump, "getJackHammerSE");
  ASSERT_GT(picked, 0);
  ASSERT_GT(shown, 0) << "the jackhammer button never showed";
  // The loop counts frames from 1 and the sound list from 0, hence the - 1: a pickup at sound
  // frame 50 must show the button at loop frame 82.
  EXPECT_EQ(shown - 1 - picked, 31);
  // From then on the jackhammer digs.
  dump = run.Run(20);
  EXPECT_EQ(dump["player"]["state"].text, "PLAYER_JACK_HAMMER");
  EXPECT_GT(Plays(dump, "jackHammerSE"), 0);
}

TEST(StageItemsAndBoxes, OnStageElevenKeyBoxesLandSilentlyUntilThePlayerIsLow) {
  // The player starts on a ledge above y -200; a red key box falls at once. Then the player
  // walks off the ledge and punches the vase under a yellow key box, which falls.
  const std::string layout = LayoutText({{6, 1, BLOCK},
                                         {6, 2, BLOCK},
                                         {6, 3, BLOCK},
                                         {6, 4, BLOCK},
                                         {5, 2, PLAYER},
                                         {10, 8, VASE},
                                         {9, 8, KEY_BOX_YELLOW},
                                         {6, 14, KEY_BOX_RED}});
  const std::string script = "60 down right\n136 up right\n142 down punch\n143 up punch\n";
  // Stage 3 plays the same layout and script as the control: there both boxes are heard landing,
  // so the silence on stage 11 comes from the stage and not from the layout.
  for (int stage : {11, 3}) {
    SCOPED_TRACE(stage);
    RunnerStage run(stage, layout, script);
    ASSERT_TRUE(run.ok());
    int low = -1;
    bool loudBeforeLow = false;
    testjson::Value dump;
    for (int frame = 1; frame <= 200; ++frame) {
      dump = run.Run(1);
      const bool loud = dump["objects"]["keyBoxManagerList"][0]["playLandingSE"].boolean;
      // The frame that first finds the player at y -200 or lower still counts as before: the flag
      // is only turned on in the following step, so it is checked at low + 1. The start at row 5
      // is y -176, above the mark.
      if (low < 0) {
        loudBeforeLow = loudBeforeLow || loud;
        if (dump["player"]["y"].number <= -200.0) low = frame;
      } else if (frame == low + 1) {
        // The next step's first act turns the sound back on, for every key box.
        for (const testjson::Value& kb : dump["objects"]["keyBoxManagerList"].items) EXPECT_TRUE(kb["playLandingSE"].boolean);
      }
    }
    ASSERT_GT(low, 0);
    // Without the broken vase the yellow box would stay up, and the landing counts below would say
    // nothing about the sound flag.
    EXPECT_EQ(Plays(dump, "breakVaseSE"), 1) << "the punch missed the vase";
    const int landings = Plays(dump, "landingKeyBoxSE");
    if (stage == 11) {
      EXPECT_FALSE(loudBeforeLow);
      // The red box lands while the flag is off and stays unheard; the yellow one, dropped by the
      // punch, makes the single sound.
      EXPECT_EQ(landings, 1) << "only the box that fell after the player came down";
      EXPECT_GT(SoundFrame(dump, "landingKeyBoxSE"), low);
    } else {
      EXPECT_TRUE(loudBeforeLow);
      EXPECT_EQ(landings, 2);
    }
  }
}

// The player, box and iron vase stand side by side at x 80, 112 and 144. The punch at frame 5
// starts the box, and 90 frames leave room for the whole cycle back to idle.
TEST(StageItemsAndBoxes, APunchedBoxThrowsItsArmAndShovesAnIronVase) {
  RunnerStage run(3, LayoutText({{10, 2, PLAYER}, {10, 3, PUNCHING_BOX_RIGHT}, {10, 4, IRON_VASE}}),
                  "5 down punch\n6 up punch\n");
  ASSERT_TRUE(run.ok());
  std::vector<std::string> phases;
  int armFrames = 0;
  float longest = 0.0f;
  testjson::Value dump;
  for (int frame = 0; frame < 90; ++frame) {
    dump = run.Run(1);
    const testjson::Value& list = dump["objects"]["punchingBoxManagerList"];
    // The box itself stays first in the list and its arm, while it exists, is the second entry.
    // The references point into this frame's dump, so they are taken anew each time round.
    const testjson::Value& box = list[0];
    ASSERT_EQ(box["type"].text, "PUNCHING_BOX");
    // Records a phase only when it differs from the last one, so the list holds the order of
    // phases whatever their lengths.
    if (phases.empty() || phases.back() != box["phase"].text) phases.push_back(box["phase"].text);
    if (list.size() == 2) {
      ++armFrames;
      EXPECT_EQ(list[1]["type"].text, "PUNCHING_BOX_PUNCH");
      // Box and arm must name each other by ID for as long as both exist.
      EXPECT_EQ(list[1]["partnerID"].number, box["ID"].number);
      EXPECT_EQ(box["partnerID"].number, list[1]["ID"].number);
      longest = std::max(longest, static_cast<float>(box["armLength"].number));
    }
  }
  EXPECT_EQ(phases, (std::vector<std::string>{"idle", "extending", "holding", "retracting", "idle"}));
  // Counter values 0 to 46 inclusive make 47 frames.
  EXPECT_EQ(armFrames, 47) << "out from counter 0 to 46, gone at 47";
  EXPECT_EQ(longest, 32.0f);
  EXPECT_EQ(dump["objects"]["punchingBoxManagerList"].size(), 1u);
  // The registry's counter must drop back along with the list once the arm is gone.
  EXPECT_EQ(dump["registry"]["punchingBoxNum"].number, 1);
  ASSERT_EQ(dump["objects"]["boxManagerList"].size(), 1u);
  // The vase is carried by exactly the arm's full reach, from 144 to 176, while the box stays at
  // 112.
  EXPECT_EQ(dump["objects"]["boxManagerList"][0]["x"].number, 144.0 + 32.0);
  EXPECT_EQ(dump["objects"]["punchingBoxManagerList"][0]["x"].number, 112.0);
  EXPECT_EQ(Plays(dump, "punchHitSE"), 1);
}

}  // namespace
}  // namespace runnertest
