// The shared pieces of a stage as the running game shows them, through the runner: a vase
// that falls too far breaks by itself, hard landings raise dust, and the dump tells it all.
#include <gtest/gtest.h>

#include <string>

#include "runner_stage.hpp"
#include "world/game_manager.hpp"

namespace runnertest {
namespace {

constexpr int VASE = 300;
constexpr int IRON_VASE = 301;
constexpr int PLAYER = 9999;

// Frames for anything dropped onto the floor to have landed.
constexpr int SETTLE = 60;

int Effects(const testjson::Value& dump, const std::string& name) {
  return static_cast<int>(dump["effects"][name].number);
}

TEST(StagePieces, AVaseDroppedThreeChipsBreaksWithItsSoundAndDebris) {
  // The vase stands at row 7, its foot 96 units above the floor.
  RunnerStage run(3, LayoutText({{7, 10, VASE}, {10, 2, PLAYER}}));
  ASSERT_TRUE(run.ok());
  testjson::Value before = run.Run(1);
  ASSERT_EQ(before["objects"]["boxManagerList"].size(), 1u);
  EXPECT_EQ(before["registry"]["boxNum"].number, 1);

  // The frame it lands it is gone, with its own sound and pieces, and no landing sound.
  int frames = 1;
  testjson::Value dump = before;
  while (dump["objects"]["boxManagerList"].size() == 1 && frames < SETTLE) {
    dump = run.Run(1);
    ++frames;
  }
  EXPECT_EQ(dump["objects"]["boxManagerList"].size(), 0u) << "still there after " << frames << " frames";
  EXPECT_EQ(dump["registry"]["boxNum"].number, 0);
  EXPECT_EQ(Plays(dump, "fallBreakVaseSE"), 1);
  EXPECT_EQ(Plays(dump, "landingVaseSE"), 0);
  EXPECT_EQ(Plays(dump, "breakVaseSE"), 0) << "the fall-break has a sound of its own";
  EXPECT_GT(Effects(dump, "debrisTemplate"), 0);
  EXPECT_EQ(Effects(dump, "landingBoxEffectTemplate"), 0) << "a vase that breaks raises no dust";
}

TEST(StagePieces, AVaseDroppedOneChipLandsWhole) {
  RunnerStage run(3, LayoutText({{9, 10, VASE}, {10, 2, PLAYER}}));
  ASSERT_TRUE(run.ok());
  const testjson::Value dump = run.Run(SETTLE);
  ASSERT_EQ(dump["objects"]["boxManagerList"].size(), 1u);
  const testjson::Value& vase = dump["objects"]["boxManagerList"][0];
  EXPECT_TRUE(vase["onGround"].boolean);
  EXPECT_FALSE(vase["fallBreakVaseFlag"].boolean);
  EXPECT_EQ(vase["y"].number, -336);
  EXPECT_EQ(Plays(dump, "landingVaseSE"), 1);
  EXPECT_EQ(Plays(dump, "fallBreakVaseSE"), 0);
}

TEST(StagePieces, AHardLandingRaisesTwoDustPuffsForSixteenFrames) {
  // An iron vase three chips up lands faster than six units a frame; one chip up it does not.
  RunnerStage run(3, LayoutText({{7, 6, IRON_VASE}, {9, 14, IRON_VASE}, {10, 2, PLAYER}}));
  ASSERT_TRUE(run.ok());
  int frames = 0;
  testjson::Value dump = run.Run(1);
  while (Effects(dump, "landingBoxEffectTemplate") == 0 && frames < SETTLE) {
    dump = run.Run(1);
    ++frames;
  }
  ASSERT_EQ(Effects(dump, "landingBoxEffectTemplate"), 2) << "no dust after " << frames << " frames";
  EXPECT_EQ(Plays(dump, "landingIronVaseSE"), 2) << "both landed by then, one of them softly";
  EXPECT_EQ(Effects(run.Run(15), "landingBoxEffectTemplate"), 2);
  EXPECT_EQ(Effects(run.Run(1), "landingBoxEffectTemplate"), 0);
}

TEST(StagePieces, APunchOnADurableObjectShowsItsBarForSixtyOneSteps) {
  // Dynamite right beside the player: the first punch's blast reaches it.
  RunnerStage run(3, LayoutText({{10, 4, PLAYER}, {10, 5, 2000}}), "20 down punch\n22 up punch\n");
  ASSERT_TRUE(run.ok());
  int frames = 0;
  testjson::Value dump = run.Run(1);
  while (dump["durabilityBars"].size() == 0 && frames < SETTLE) {
    dump = run.Run(1);
    ++frames;
  }
  ASSERT_EQ(dump["durabilityBars"].size(), 1u) << "no bar after " << frames << " frames";
  const testjson::Value& bar = dump["durabilityBars"][0];
  EXPECT_EQ(bar["targetID"].number, 2000);
  EXPECT_EQ(bar["count"].number, 0);
  EXPECT_EQ(Plays(dump, "punchHitSE"), 1);
  const double hitDurability = dump["objects"]["dynamiteManagerList"][0]["durabilityNow"].number;
  ASSERT_LT(hitDurability, 100);

  // The yellow gauge shows what is left at once; the red one runs down 0.25 durability a frame.
  const double full = 30;  // a 32-unit bar's gauges
  dump = run.Run(1);
  EXPECT_DOUBLE_EQ(dump["durabilityBars"][0]["yellow"].number, full * hitDurability / 100);
  EXPECT_NEAR(dump["durabilityBars"][0]["red"].number, full * 99.75 / 100, 1e-4);
  dump = run.Run(59);
  EXPECT_EQ(dump["durabilityBars"][0]["count"].number, 60);
  EXPECT_NEAR(dump["durabilityBars"][0]["red"].number, full * (100 - 0.25 * 60) / 100, 1e-3);
  // It goes on its first step past 60 and never meets the yellow gauge.
  EXPECT_EQ(run.Run(1)["durabilityBars"].size(), 1u);
  EXPECT_EQ(run.Run(1)["durabilityBars"].size(), 0u);
}

TEST(StagePieces, TheSceneMakesEveryTemplateOfTheRegistry) {
  for (int stage : {3, 21, 22}) {
    SCOPED_TRACE(stage);
    RunnerStage run(stage, stage == 21 ? "" : LayoutText({{10, 2, PLAYER}}));
    ASSERT_TRUE(run.ok());
    run.Run(1);
    GameManager* gm = run.engine().world().FindComponent<GameManager>();
    ASSERT_NE(gm, nullptr);
    gm->ForEachTemplateField([](const char* name, eng::GameObject* field) { EXPECT_NE(field, nullptr) << name; });
    EXPECT_NE(gm->sceneLink, nullptr);
  }
}

}  // namespace
}  // namespace runnertest
