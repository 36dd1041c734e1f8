// The stage select and the loop through the title and the stages.
#include <gtest/gtest.h>

#include <string>

#include "front_test_support.hpp"
#include "world/common.hpp"
#include "world/util.hpp"

namespace fronttest {
namespace {

// Checks which stage buttons the stored CLEAR_STAGE_NO opens and that a start button leads to the
// right scene with the right stage number. A stage is only visited, not played: a tap on a start
// button is followed by a Step, and the arrival then shows in visits. Clearing is imitated by
// writing the preference, and ReturnToMenu plays the way back, so the last test can go from the
// language choice through two stages, a reset and stage 1 again.
class TitleMenu : public FrontTest {
 protected:
  int PressableStages(const TitleManager& tm) {
    int n = 0;
    for (const auto& b : tm.stageButtons) n += b->interactable ? 1 : 0;
    return n;
  }
  // Back to the title through a stage's menu button.
  void ReturnToMenu() {
    // Set before the load, so that the title comes up with its menu open instead of waiting for a
    // screen tap.
    TitleManager::changeSceneFlag = true;
    world.LoadScene(front::TITLE_SCENE);
    Step(2);
  }
};

TEST_F(TitleMenu, StagesOpenWithTheClearedStage) {
  struct Case {
    int cleared;
    int pressable;
    bool end, bonus;
  };
  // Below 0 the first stage stays playable all the same.
  const Case cases[] = {{-3, 1, false, false}, {0, 1, false, false}, {19, 20, false, false},
                        {20, 20, true, false}, {21, 20, true, true},  {22, 20, true, true}};
  // From 0 to 19 the cleared stage plus one is playable, so 19 gives 20; from there the count
  // stays at 20, while 20 adds the end button and 21 the bonus one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cleared);
    prefs().SetInt("CLEAR_STAGE_NO", c.cleared);
    TitleManager& tm = OpenTitle();
    EXPECT_EQ(PressableStages(tm), c.pressable);
    EXPECT_TRUE(tm.stageButtons[0]->interactable);
    // The count alone would not tell which buttons are open; this pins the highest one, index 19
    // for a count of 20.
    EXPECT_EQ(tm.stageButtons[static_cast<size_t>(c.pressable - 1)]->interactable, true);
    EXPECT_EQ(tm.buttonStageEnd->activeSelf(), c.end);
    EXPECT_EQ(tm.buttonStageClear->activeSelf(), c.bonus);
  }
}

TEST_F(TitleMenu, EachStartButtonLoadsItsStage) {
  struct Case {
    const char* button;
    const char* scene;
    int stageNo;
  };
  const Case cases[] = {{"ButtonStage1", front::GAME_MAIN_SCENE, 1},
                        {"ButtonStage20", front::GAME_MAIN_SCENE, 20},
                        {"ButtonStageEnd", front::STAGE_END_SCENE, 21},
                        {"ButtonStageClear", front::GAME_MAIN_SCENE, 22}};
  prefs().SetInt("CLEAR_STAGE_NO", 22);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Emptied for each button, so that exactly one visit belongs to this case.
    visits.clear();
    TitleManager& tm = OpenTitle();
    tm.TapTitle();
    ASSERT_TRUE(Tap(c.button));
    Step();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].scene, c.scene);
    EXPECT_EQ(visits[0].stageNo, c.stageNo);
    EXPECT_EQ(GameManager::stageNo, c.stageNo);
  }
}

TEST_F(TitleMenu, ALockedStageCannotBeStarted) {
  TitleManager& tm = OpenTitle();
  tm.TapTitle();
  EXPECT_FALSE(Tap("ButtonStage2"));
  EXPECT_FALSE(Tap("ButtonStageEnd"));
  // Gives a wrongly requested load the frame it needs to show up in visits.
  Step();
  EXPECT_TRUE(visits.empty());
}

TEST_F(TitleMenu, TheTitleClearsTheStageBackReferences) {
  // Left behind by a stage; never followed here.
  int stage = 0;
  Util::gm = reinterpret_cast<GameManager*>(&stage);
  Common::gm = reinterpret_cast<GameManager*>(&stage);
  OpenTitle();
  EXPECT_EQ(Util::gm, nullptr);
  EXPECT_EQ(Common::gm, nullptr);
}

TEST_F(TitleMenu, LanguageTitleStageMenuNextStageAndReset) {
  world.LoadSceneNow(front::FIRST_SCENE);
  Step();
  ASSERT_TRUE(Tap("ButtonJapanese"));
  Step();
  ASSERT_EQ(world.sceneName(), front::TITLE_SCENE);
  RunUntilCount(*world.FindComponent<TitleManager>(), 10);
  ASSERT_TRUE(Tap("ButtonScreenTap"));
  ASSERT_TRUE(Tap("ButtonStage1"));
  Step();
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_EQ(visits.back().stageNo, 1);

  // The stage is cleared and its menu button pressed.
  prefs().SetInt("CLEAR_STAGE_NO", 1);
  prefs().SetInt("LAST_PLAY_STAGE_NO", 1);
  ReturnToMenu();
  ASSERT_EQ(world.sceneName(), front::TITLE_SCENE);
  EXPECT_TRUE(Shown("CanvasMenu"));
  ASSERT_TRUE(Tap("ButtonStage2"));
  Step();
  ASSERT_EQ(visits.size(), 2u);
  EXPECT_EQ(visits.back().stageNo, 2);

  prefs().SetInt("CLEAR_STAGE_NO", 2);
  ReturnToMenu();
  ASSERT_TRUE(Tap("ButtonSetting"));
  ASSERT_TRUE(Tap("ButtonClearData"));
  ASSERT_TRUE(Tap("ButtonClearDataYes"));
  ASSERT_TRUE(Tap("ButtonClearDataOK"));
  // The reset drops the progress but keeps the 2 stored by the Japanese button at the start.
  EXPECT_FALSE(prefs().HasKey("CLEAR_STAGE_NO"));
  EXPECT_EQ(prefs().GetInt("LANGUAGE"), 2);
  ASSERT_TRUE(Tap("ButtonCloseSetting"));
  // Stage 2 was open before the reset and refuses the tap now.
  EXPECT_FALSE(Tap("ButtonStage2"));
  ASSERT_TRUE(Tap("ButtonStage1"));
  Step();
  EXPECT_EQ(visits.back().stageNo, 1);
}

}  // namespace
}  // namespace fronttest
