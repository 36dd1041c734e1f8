/*
 * Drives the debug overlay frame by frame on a hand-moved clock and reads the texts it writes. The
 * overlay becomes the shared one when it is first activated, and most helpers reach it through the
 * static canvasDebugManager, so ShowOverlay has to come before them. Figures refresh at fixed
 * frame counts, which the tests measure by placing a marker text and waiting for it to change.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "services/debug_overlay_layout.hpp"
#include "services_test_support.hpp"

namespace servicestest {
namespace {

// An empty string is refused, so a memory text of just the unit does not pass as a number.
bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  // The cast matters because isdigit is undefined for negative values, which a plain char can
  // hold.
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The ratio keeps the order of width and height, while the scale is the longer side over the
// shorter. For 2436x1125 the common divisor 3 gives 812 : 375, and 2436 / 1125 gives 2.165333. A
// zero side gives a scale of 0 instead of a division by zero.
struct AspectCase {
  int width;
  int height;
  const char* ratio;
  const char* scale;
};

class DebugAspectRatio : public ::testing::TestWithParam<AspectCase> {};

TEST_P(DebugAspectRatio, ReducesTheResolution) {
  const AspectCase& c = GetParam();
  EXPECT_EQ(DebugManager::AspectRatioText(c.width, c.height), c.ratio);
  EXPECT_EQ(DebugManager::AspectRatioScaleText(c.width, c.height), c.scale);
}

INSTANTIATE_TEST_SUITE_P(, DebugAspectRatio,
                         ::testing::Values(AspectCase{1920, 1080, "16 : 9", "1.777778"},
                                           AspectCase{2048, 1536, "4 : 3", "1.333333"},
                                           AspectCase{1080, 1920, "9 : 16", "1.777778"},
                                           AspectCase{2436, 1125, "812 : 375", "2.165333"},
                                           AspectCase{640, 640, "1 : 1", "1.000000"},
                                           AspectCase{0, 0, "0 : 0", "0.000000"},
                                           AspectCase{1280, 0, "1 : 0", "0.000000"}),
                         [](const ::testing::TestParamInfo<AspectCase>& info) {
                           // Test names allow just letters, digits and underscores and must be
                           // unique, so the size is written like 1920x1080.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

class DebugManagerTest : public ServicesTest {
 protected:
  // 128 frames a second: a frame time exact in binary, so the figures come out exact.
  static constexpr double FRAME_SECONDS = 1.0 / 128.0;

  // The static clock now points into this fixture, so it may be called only while the fixture
  // lives.
  DebugManagerTest() { DebugManager::realClock = [this] { return now; }; }

  // One frame that takes FRAME_SECONDS of the overlay's clock.
  void Frame() {
    // The clock moves before the step, so that the step already sees the full frame time.
    now += FRAME_SECONDS;
    world.Step();
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
  }

  // The title's first completed tap sequence.
  eng::GameObject& ShowOverlay() {
    // The overlay is made inactive and the mode flags are set before it is activated, because
    // activation is the moment it claims the static members.
    eng::GameObject& overlay = MakeDebugOverlay(world);
    DebugManager::debugMode = true;
    DebugManager::showDebug = true;
    overlay.SetActive(true);
    return overlay;
  }
  void SwitchOff() {
    DebugManager::debugMode = false;
    DebugManager::canvasDebugManager->SetActive(false);
  }
  void SwitchOn() {
    DebugManager::debugMode = true;
    DebugManager::canvasDebugManager->SetActive(true);
  }
  // The name must exist under the current overlay, since the result is dereferenced even after a
  // failed expectation.
  eng::UIText& Text(const std::string& name) {
    eng::GameObject* o = DebugManager::canvasDebugManager->FindChild(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<eng::UIText>();
  }
  // Frames until the text next changes from a marker put in it now.
  int FramesUntilSet(const std::string& name, int limit) {
    // The marker makes a rewrite visible even when the new text equals the old one. The result is
    // the number of frames run, or -1 if the limit passes without a write.
    Text(name).text = "marker";
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (Text(name).text != "marker") return i;
    }
    return -1;
  }

  double now = 100.0;  // seconds on the overlay's clock
};

TEST_F(DebugManagerTest, ClaimsItselfWhenFirstShownAndOutlivesTheScene) {
  eng::GameObject& overlay = MakeDebugOverlay(world);
  // Building the overlay claims nothing; the flag is set in the activation itself, without waiting
  // for a step.
  EXPECT_FALSE(DebugManager::isLoad);
  overlay.SetActive(true);
  EXPECT_TRUE(DebugManager::isLoad);
  EXPECT_TRUE(overlay.persistent);
  EXPECT_EQ(DebugManager::canvasDebugManager.get(), &overlay);
  world.Step();
  world.LoadSceneNow("EmptyScene");
  EXPECT_TRUE(DebugManager::canvasDebugManager);
  EXPECT_TRUE(DebugManager::panelDebug);
  // A later layout's overlay, shown, removes itself.
  MakeDebugOverlay(world).SetActive(true);
  // The surplus overlay is counted after a step, once its removal has taken effect.
  world.Step();
  EXPECT_EQ(CountLive<DebugManager>(), 1);
  EXPECT_EQ(DebugManager::canvasDebugManager.get(), &overlay);
}

TEST_F(DebugManagerTest, FirstFrameShowsTheScreenAndOnlyTheMainPanel) {
  services.screen = {2048, 1536, 264.0f};
  ShowOverlay();
  world.Step();
  EXPECT_EQ(Text("TextScreenCurrentResolutionWidth").text, "2048");
  EXPECT_EQ(Text("TextScreenCurrentResolutionHeight").text, "1536");
  EXPECT_EQ(Text("TextScreenDpi").text, "264");
  EXPECT_EQ(Text("TextAspectRatio").text, "4 : 3");
  EXPECT_EQ(Text("TextAspectRatioScale").text, "1.333333");
  EXPECT_EQ(Text("TextScreenWidth").text, "2048");
  const std::string memory = Text("TextMemory").text;
  ASSERT_GT(memory.size(), 3u);
  EXPECT_EQ(memory.substr(memory.size() - 3), " MB");
  EXPECT_TRUE(AllDigits(memory.substr(0, memory.size() - 3))) << memory;
  EXPECT_TRUE(DebugManager::panelDebug->activeSelf());
  EXPECT_FALSE(DebugManager::panelInfo->activeSelf());
  EXPECT_FALSE(DebugManager::panelLog->activeSelf());
  for (const auto& line : DebugManager::textLogArray) {
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->gameObject().activeSelf());
  }
}

TEST_F(DebugManagerTest, TheWindowSizeIsReadEverySixtyFrames) {
  ShowOverlay();
  world.Step();
  services.screen.width = 800;
  // The first step has already written the width, so the new one appears on the 60th frame after
  // it. The second wait shows that the counter starts again.
  EXPECT_EQ(FramesUntilSet("TextScreenWidth", 200), 60);
  EXPECT_EQ(Text("TextScreenWidth").text, "800");
  EXPECT_EQ(FramesUntilSet("TextScreenWidth", 200), 60);
}

TEST_F(DebugManagerTest, TheFrameRateIsShownAfterSixtyMeasuredFramesThenEverySixty) {
  ShowOverlay();
  // The first frame supplies just a starting time, and the next 60 give the intervals: 60 frames
  // in 60/128 of a second make 128.00. Later figures need 60 frames, because the last time is
  // carried over.
  EXPECT_EQ(FramesUntilSet("TextFPS", 200), 61);
  EXPECT_EQ(Text("TextFPS").text, "128.00");
  EXPECT_EQ(FramesUntilSet("TextFPS", 200), 60);
}

TEST_F(DebugManagerTest, NothingIsMeasuredWhileOff) {
  ShowOverlay();
  Step(30);
  SwitchOff();
  Text("TextFPS").text = "marker";
  Text("TextMemory").text = "marker";
  // More than a full refresh period, so a counter still running while off would overwrite the
  // markers.
  Step(100);
  EXPECT_EQ(Text("TextFPS").text, "marker");
  EXPECT_EQ(Text("TextMemory").text, "marker");
}

TEST_F(DebugManagerTest, TheFirstFigureAfterSwitchingOnAgainLeavesOutTheTimeOff) {
  ShowOverlay();
  Step(61);
  SwitchOff();
  Frame();
  // Off for a second: a sample spanning it would show about 45 frames a second.
  now += 1.0;
  SwitchOn();
  // Again 61 and not 60: switching on drops the old starting time, and the first frame sets a new
  // one.
  EXPECT_EQ(FramesUntilSet("TextFPS", 200), 61);
  EXPECT_EQ(Text("TextFPS").text, "128.00");
}

TEST_F(DebugManagerTest, TheProcessingTimeIsTheMeanOfSixtyTimedSteps) {
  ShowOverlay();
  world.Step();
  eng::UIText& text = Text("TextProcessSpeed");
  // Two full periods of ordinary frames, to show that stepping the world does not feed this
  // figure.
  Step(120);
  EXPECT_EQ(text.text, "") << "not timed outside the stage step";
  for (int round = 0; round < 2; ++round) {
    text.text = "marker";
    // Steps of 1 ms and 3 ms in turn: a mean of 2 ms, shown in seconds.
    for (int i = 0; i < 60; ++i) {
      // Checked before every step, the 60th included, so the text can be written only by the 60th
      // stop. The sum is then 30 x 1 ms + 30 x 3 ms = 120 ms, and the second round shows that it
      // starts again from zero.
      EXPECT_EQ(text.text, "marker") << i;
      DebugManager::StopWatchStart();
      now += (i % 2 == 0 ? 1.0 : 3.0) / 1000.0;
      DebugManager::StopWatchStop();
    }
    EXPECT_EQ(text.text, "0.0020000");
  }
}

TEST_F(DebugManagerTest, TheLogRecordsNothingWhileTheLogModeIsOff) {
  // Logging must also be harmless while there are no text lines to write to.
  DebugManager::Log("before the overlay exists");
  ShowOverlay();
  world.Step();
  DebugManager::Log("GameMainScene");
  DebugManager::ShowLog();
  EXPECT_EQ(DebugManager::countLog, 0);
  for (int i = 0; i < DebugManager::LOG_LINES; ++i) {
    EXPECT_EQ(DebugManager::stringLogArray[static_cast<size_t>(i)], "");
    EXPECT_EQ(DebugManager::textLogArray[static_cast<size_t>(i)]->text, "");
  }
}

TEST_F(DebugManagerTest, WithTheLogModeOnTheLastSixteenLinesAreKept) {
  DebugManager::debugLogMode = true;
  ShowOverlay();
  world.Step();
  for (int i = 0; i < 18; ++i) DebugManager::Log("line " + std::to_string(i));
  EXPECT_EQ(DebugManager::countLog, 18);
  // "HH:MM:SS : line N", the two oldest dropped.
  for (int i = 0; i < DebugManager::LOG_LINES; ++i) {
    const std::string& shown = DebugManager::textLogArray[static_cast<size_t>(i)]->text;
    // Guards the fixed positions below: the time takes the first eight characters, and substr(8)
    // needs at least that many.
    ASSERT_GT(shown.size(), 8u) << shown;
    EXPECT_EQ(shown[2], ':') << shown;
    EXPECT_EQ(shown[5], ':') << shown;
    EXPECT_EQ(shown.substr(8), " : line " + std::to_string(i + 2));
  }
}

}  // namespace
}  // namespace servicestest
