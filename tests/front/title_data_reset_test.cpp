// The data reset: what it keeps, and the title it leaves behind.
#include <gtest/gtest.h>

#include "engine/sprite.hpp"
#include "front/title_screen_layout.hpp"
#include "front_test_support.hpp"

namespace fronttest {
namespace {

// Runs the reset through the settings dialogs and checks both sides of it: the stored keys and the
// title that is already on screen. Preferences are seeded before OpenTitle, since the title takes
// its version and its buttons from them as it opens; ConfirmReset then taps through to the Yes
// button. It stops there, with the OK dialog still up, so the tests look at the title while the
// menu holds it.
class TitleDataReset : public FrontTest {
 protected:
  // An ASSERT_ in here only leaves this helper, so a failed tap is reported but the calling test
  // runs on.
  void ConfirmReset(TitleManager& tm) {
    OpenSettings(tm);
    ASSERT_TRUE(Tap("ButtonClearData"));
    ASSERT_TRUE(Shown("CanvasClearDataConfirm"));
    ASSERT_TRUE(Tap("ButtonClearDataYes"));
  }
};

TEST_F(TitleDataReset, KeepsExactlyLanguageMutesAndVolumes) {
  prefs().SetInt("LANGUAGE", 2);
  prefs().SetInt("MUSIC_MUTE", 1);
  prefs().SetInt("SOUND_MUTE", 1);
  prefs().SetFloat("MUSIC_VOLUME", 0.3f);
  prefs().SetFloat("SOUND_VOLUME", 0.7f);
  for (const char* key : {"CLEAR_STAGE_NO", "LAST_PLAY_STAGE_NO", "MODE_FILTER", "DYNAMITE_SIMPLE", "HINT_Stage03_2",
                          "FIRST_CLEAR_Stage05"})
    prefs().SetInt(key, 14);
  TitleManager& tm = OpenTitle();
  ConfirmReset(tm);

  // Comparing the whole map catches a leftover key as well as a lost one: the six progress keys
  // seeded with 14 must be gone.
  const std::map<std::string, eng::Prefs::Value> expected = {{"LANGUAGE", 2},       {"MUSIC_MUTE", 1},
                                                             {"SOUND_MUTE", 1},     {"MUSIC_VOLUME", 0.3f},
                                                             {"SOUND_VOLUME", 0.7f}};
  EXPECT_EQ(prefs().values(), expected);
  // Not dirty means the reset has also saved the store, not just changed it in memory.
  EXPECT_FALSE(prefs().dirty());
  const auto events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (std::pair<std::string, std::string>{"init_data", "InitData"}));
}

TEST_F(TitleDataReset, OnAFreshStoreTheDefaultsAreWrittenBack) {
  TitleManager& tm = OpenTitle();
  // Emptied only after the title has opened, so nothing stored while opening can supply the values
  // expected below.
  prefs().DeleteAll();
  ConfirmReset(tm);
  const std::map<std::string, eng::Prefs::Value> expected = {
      {"LANGUAGE", 0}, {"MUSIC_MUTE", 0}, {"SOUND_MUTE", 0}, {"MUSIC_VOLUME", 1.0f}, {"SOUND_VOLUME", 1.0f}};
  EXPECT_EQ(prefs().values(), expected);
}

TEST_F(TitleDataReset, TheTitleFallsBackToVersionOneWithOneStage) {
  prefs().SetInt("CLEAR_STAGE_NO", 22);
  prefs().SetInt("LAST_PLAY_STAGE_NO", 22);
  TitleManager& tm = OpenTitle();
  ASSERT_EQ(tm.titleVersion, 3);
  EXPECT_EQ(MusicManager::audioSourceMusic->clip, services.assets.Clip("bgm_clear"));
  ConfirmReset(tm);

  EXPECT_EQ(tm.titleVersion, 1);
  EXPECT_EQ(tm.clearStageNo, 0);
  EXPECT_TRUE(tm.stageButtons[0]->interactable);
  EXPECT_FALSE(tm.stageButtons[1]->interactable);
  EXPECT_FALSE(tm.buttonStageEnd->activeSelf());
  EXPECT_FALSE(tm.buttonStageClear->activeSelf());
  EXPECT_EQ(MusicManager::audioSourceMusic->clip, services.assets.Clip("bgm_first_half"));
  EXPECT_TRUE(TitleManager::changeSceneFlag);
  EXPECT_FALSE(Shown("CanvasClearDataConfirm"));
  EXPECT_TRUE(Shown("CanvasClearDataOK"));

  Step(30);
  EXPECT_EQ(tm.count, 0);  // held until the menu is closed
}

TEST_F(TitleDataReset, FromVersionThreeTheFrontIsVisibleAgain) {
  prefs().SetInt("LAST_PLAY_STAGE_NO", 22);
  TitleManager& tm = OpenTitle();
  Step(300);  // the front has faded away
  // The alpha must be 0 here, or the visible front below could be one that never faded.
  ASSERT_EQ(tm.titleFront.sprite->color.a, 0);
  ConfirmReset(tm);
  EXPECT_NE(tm.titleFront.sprite->sprite, eng::NO_IMAGE);
  EXPECT_EQ(tm.titleFront.sprite->color, eng::Color::White());
  EXPECT_EQ(tm.titleLogo.sprite->color.a, 0);
  EXPECT_EQ(tm.titleChara.sprite->color.a, 0);
}

TEST_F(TitleDataReset, FromVersionTwoTheStartTextStandsWhereVersionOnePutsIt) {
  prefs().SetInt("LAST_PLAY_STAGE_NO", 14);
  TitleManager& tm = OpenTitle();
  // Version 2 shifts the text by 16, so the reset has to move it back, not just leave it.
  ASSERT_FLOAT_EQ(tm.imageTextStart->transform.x, front::START_TEXT_X + 16.0f);
  ConfirmReset(tm);
  EXPECT_FLOAT_EQ(tm.imageTextStart->transform.x, front::START_TEXT_X);
  EXPECT_FLOAT_EQ(tm.imageTextStart->transform.y, front::START_TEXT_Y);
}

TEST_F(TitleDataReset, NoAndOKCloseTheirDialogsAndDropTheDebugTaps) {
  TitleManager& tm = OpenTitle();
  OpenSettings(tm);
  for (const char* dialog : {"No", "OK"}) {
    SCOPED_TRACE(dialog);
    // A nonzero count makes the 0 below a value written by the taps.
    DebugManager::countDebugMode = 3;
    ASSERT_TRUE(Tap("ButtonClearData"));
    if (std::string(dialog) == "OK") {
      ASSERT_TRUE(Tap("ButtonClearDataYes"));
    }
    // Builds ButtonClearDataNo, then ButtonClearDataOK; both end on the settings panel, so the
    // second pass needs no reopening.
    ASSERT_TRUE(Tap(std::string("ButtonClearData") + dialog));
    EXPECT_EQ(DebugManager::countDebugMode, 0);
    EXPECT_FALSE(Shown("CanvasClearDataConfirm"));
    EXPECT_FALSE(Shown("CanvasClearDataOK"));
    EXPECT_TRUE(Shown("CanvasSetting"));
  }
}

}  // namespace
}  // namespace fronttest
