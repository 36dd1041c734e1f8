// Start-up and the language choice.
#include <gtest/gtest.h>

#include "front_test_support.hpp"

namespace fronttest {
namespace {

using FirstScene = FrontTest;

// Drives start-up through the real scene: with no stored language it waits on two buttons, and
// with one stored it moves on to the title. Preferences and failure switches are set before
// LoadSceneNow, since loading already acts on them, while the change of scene shows only after a
// further Step.
TEST_F(FirstScene, AFirstRunWaitsOnTheLanguageButtons) {
  services.targetFrameRate = 30;
  world.LoadSceneNow(front::FIRST_SCENE);
  Step(3);
  EXPECT_EQ(services.targetFrameRate, 60);
  EXPECT_EQ(world.sceneName(), front::FIRST_SCENE);
  EXPECT_TRUE(Shown("ButtonEnglish"));
  EXPECT_TRUE(Shown("ButtonJapanese"));
  EXPECT_FALSE(prefs().HasKey("LANGUAGE"));
}

struct Choice {
  const char* button;
  int language;
};

TEST_F(FirstScene, AChoiceIsStoredAndTheTitleFollows) {
  for (const Choice& c : {Choice{"ButtonEnglish", 1}, Choice{"ButtonJapanese", 2}}) {
    SCOPED_TRACE(c.button);
    // The first pass leaves a stored language behind, which would send the second straight to the
    // title with no button to tap.
    prefs().DeleteAll();
    world.LoadSceneNow(front::FIRST_SCENE);
    Step();
    ASSERT_TRUE(Tap(c.button));
    EXPECT_EQ(prefs().GetInt("LANGUAGE"), c.language);
    Step();
    EXPECT_EQ(world.sceneName(), front::TITLE_SCENE);
  }
}

TEST_F(FirstScene, AnyStoredLanguageGoesStraightToTheTitle) {
  // 7 and -1 are values neither button stores; the key's presence decides, and the value is kept
  // as it was.
  for (int stored : {1, 2, 7, -1}) {
    SCOPED_TRACE(stored);
    prefs().SetInt("LANGUAGE", stored);
    world.LoadSceneNow(front::FIRST_SCENE);
    ASSERT_TRUE(world.pendingScene().has_value());
    EXPECT_EQ(*world.pendingScene(), front::TITLE_SCENE);
    Step();
    EXPECT_EQ(world.sceneName(), front::TITLE_SCENE);
    EXPECT_EQ(prefs().GetInt("LANGUAGE"), stored);
  }
}

TEST_F(FirstScene, WaitingOnTheUnsetConfirmationTheButtonsNeverAct) {
  world.LoadSceneNow(front::FIRST_SCENE);
  auto* manager = world.FindComponent<LanguageSettingManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(manager->needCheckIDFA);
  manager->needCheckIDFA = true;
  // Tap's result is ignored because only the lack of effect matters: nothing stored and no scene
  // change.
  Tap("ButtonEnglish");
  Tap("ButtonJapanese");
  Step();
  EXPECT_FALSE(prefs().HasKey("LANGUAGE"));
  EXPECT_EQ(world.sceneName(), front::FIRST_SCENE);
}

TEST_F(FirstScene, StartUpFailuresOnlySetTheirFlags) {
  struct Case {
    bool failAnalytics, failAds;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << c.failAnalytics << c.failAds);
    // The error flags are static, so one case's failure would otherwise still be set in the next.
    ResetShared();
    analytics().failStartup = c.failAnalytics;
    ads().script.failInitialize = c.failAds;
    prefs().SetInt("LANGUAGE", 1);
    world.LoadSceneNow(front::FIRST_SCENE);
    Step();
    EXPECT_EQ(world.sceneName(), front::TITLE_SCENE);
    EXPECT_EQ(TitleManager::errorAdvertising, c.failAds);
    // The check answers on the client's thread; a new client joins it.
    services.analytics = std::make_unique<eng::LocalAnalytics>();
    EXPECT_EQ(TitleManager::errorAnalytics.load(), c.failAnalytics);
  }
}

}  // namespace
}  // namespace fronttest
