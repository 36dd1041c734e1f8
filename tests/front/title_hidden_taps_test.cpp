// The two hidden tap sequences: the stage unlock and the debug overlay's steps.
#include <gtest/gtest.h>

#include "front_test_support.hpp"

namespace fronttest {
namespace {

// Drives two tap counters: openings of the menu that unlock the stages, and taps on the debug
// button that step an overlay. Tests that need a known threshold set it in TitleManager::config
// before opening a title, then stop one tap short and go one further. The overlay's state sits in
// static members of DebugManager, so it is read into one snapshot and compared as a single value.
struct Overlay {
  bool on, canvas, debug, info, log;
  bool operator==(const Overlay&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Overlay's namespace; a
// failed comparison then prints named flags instead of raw bytes.
void PrintTo(const Overlay& o, std::ostream* os) {
  *os << "on " << o.on << " canvas " << o.canvas << " debug " << o.debug << " info " << o.info << " log " << o.log;
}

class TitleHiddenTaps : public FrontTest {
 protected:
  // Opens and closes the menu from the title screen `times` times.
  void OpenMenu(int times) {
    for (int i = 0; i < times; ++i) {
      ASSERT_TRUE(Tap("ButtonScreenTap"));
      ASSERT_TRUE(Tap("ButtonCloseMenu"));
    }
  }
  int Effects(eng::ClipId clip) {
    int n = 0;
    for (const auto& e : audio().events()) n += e.what == "effect" && e.clip == clip ? 1 : 0;
    return n;
  }
  void TapDebug(int times) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(Tap("ButtonDebugMode"));
  }
  Overlay OverlayState() {
    // A handle that is still empty counts as hidden, so the state can be read before the overlay's
    // objects exist.
    auto shown = [](const eng::Handle<eng::GameObject>& o) { return o.get() != nullptr && eng::UISystem::Shown(*o); };
    return {DebugManager::debugMode, shown(DebugManager::canvasDebugManager), shown(DebugManager::panelDebug),
            shown(DebugManager::panelInfo), shown(DebugManager::panelLog)};
  }
};

TEST_F(TitleHiddenTaps, OpeningTheMenuOftenEnoughUnlocksEveryStage) {
  TitleManager::config.secretCommandTaps = 4;
  TitleManager& tm = OpenTitle();
  RunUntilCount(tm, 10);
  OpenMenu(3);
  EXPECT_EQ(tm.countSecretCommand, 3);
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(tm.stageButtons[1]->interactable);

  // The fourth opening reaches the limit of 4: it stores 22, opens everything and sets the counter
  // back to 0.
  OpenMenu(1);
  EXPECT_EQ(prefs().GetInt("CLEAR_STAGE_NO"), 22);
  EXPECT_FALSE(prefs().dirty());
  EXPECT_EQ(tm.countSecretCommand, 0);
  EXPECT_EQ(tm.clearStageNo, 22);
  for (const auto& b : tm.stageButtons) EXPECT_TRUE(b->interactable);
  EXPECT_TRUE(tm.buttonStageEnd->activeSelf());
  EXPECT_TRUE(tm.buttonStageClear->activeSelf());
  EXPECT_EQ(Effects(SoundManager::sounds.soundTest), 1);
  const auto events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (std::pair<std::string, std::string>{"secret_command", "SecretCommand"}));

  // Six more openings would pass the limit again, but with all stages open none is counted and no
  // second event is sent.
  OpenMenu(6);
  EXPECT_EQ(tm.countSecretCommand, 0);
  EXPECT_EQ(Events().size(), 1u);
}

TEST_F(TitleHiddenTaps, NothingIsCountedOnceTheFinalStagesAreOpen) {
  // The pass with 21 is the telling one: an unlock would store 22, so an unchanged 21 shows that
  // none ran.
  for (int cleared : {21, 22}) {
    SCOPED_TRACE(cleared);
    prefs().SetInt("CLEAR_STAGE_NO", cleared);
    TitleManager& tm = OpenTitle();
    RunUntilCount(tm, 10);
    OpenMenu(12);
    EXPECT_EQ(tm.countSecretCommand, 0);
    EXPECT_EQ(prefs().GetInt("CLEAR_STAGE_NO"), cleared);
  }
}

TEST_F(TitleHiddenTaps, TheCounterStartsAgainWithEveryTitle) {
  TitleManager::config.secretCommandTaps = 3;
  TitleManager& first = OpenTitle();
  RunUntilCount(first, 10);
  OpenMenu(2);
  TitleManager& again = OpenTitle();
  EXPECT_EQ(again.countSecretCommand, 0);
  RunUntilCount(again, 10);
  // Two openings before and two now make four, past the limit of 3; a counter carried over would
  // have unlocked the stages.
  OpenMenu(2);
  EXPECT_EQ(prefs().GetInt("CLEAR_STAGE_NO"), 0);
}

TEST_F(TitleHiddenTaps, TheDebugSequenceStepsTheOverlayRound) {
  TitleManager::config.debugModeTapsFirst = 4;
  TitleManager::config.debugModeTapsAgain = 2;
  TitleManager& tm = OpenTitle();
  OpenSettings(tm);
  TapDebug(3);
  EXPECT_EQ(OverlayState(), (Overlay{false, false, false, false, false}));
  EXPECT_TRUE(Events().empty());

  TapDebug(1);
  EXPECT_TRUE(DebugManager::showDebug);
  EXPECT_EQ(DebugManager::countDebugModeNecessary, 2);
  EXPECT_EQ(DebugManager::countDebugMode, 0);
  Step();  // the overlay finds its panels on its first frame
  EXPECT_EQ(OverlayState(), (Overlay{true, true, true, false, false}));

  const Overlay cycle[] = {
      {true, true, true, true, false},     // information
      {true, true, true, false, true},     // log
      {false, false, false, false, false},  // off
      {true, true, true, false, false},    // debug panel alone
      {true, true, true, true, false},     // information again
  };
  for (const Overlay& expected : cycle) {
    const Overlay before = OverlayState();
    TapDebug(1);
    EXPECT_EQ(OverlayState(), before);  // one tap short
    TapDebug(1);
    Step();
    EXPECT_EQ(OverlayState(), expected);
  }
  // One event for the switch-on after four taps and one for each of the five steps in the cycle,
  // off included; taps short of a step send none.
  std::vector<std::pair<std::string, std::string>> events(6, {"debug_mode", "DebugMode"});
  EXPECT_EQ(Events(), events);
}

TEST_F(TitleHiddenTaps, TheOverlayOutlivesTheTitle) {
  TitleManager::config.debugModeTapsFirst = 1;
  TitleManager& tm = OpenTitle();
  OpenSettings(tm);
  TapDebug(1);
  Step();
  // Kept as a raw address to compare identity: the next title must find this same overlay, not a
  // new one.
  eng::GameObject* overlay = DebugManager::canvasDebugManager.get();
  ASSERT_NE(overlay, nullptr);
  TitleManager& again = OpenTitle();
  EXPECT_EQ(DebugManager::canvasDebugManager.get(), overlay);
  EXPECT_TRUE(eng::UISystem::Shown(*overlay));
  // A later title keeps the second count.
  EXPECT_EQ(DebugManager::countDebugModeNecessary, TitleManager::config.debugModeTapsAgain);
  (void)again;
}

}  // namespace
}  // namespace fronttest
