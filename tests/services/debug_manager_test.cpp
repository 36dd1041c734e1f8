#include <gtest/gtest.h>

#include <chrono>
#include <cctype>
#include <thread>

#include "services/debug_overlay_layout.hpp"
#include "services_test_support.hpp"

namespace servicestest {
namespace {

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// "123.45" for two decimals.
bool IsFixed(const std::string& s, size_t decimals) {
  const size_t dot = s.find('.');
  return dot != std::string::npos && AllDigits(s.substr(0, dot)) && s.size() - dot - 1 == decimals &&
         AllDigits(s.substr(dot + 1));
}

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
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

class DebugManagerTest : public ServicesTest {
 protected:
  // The title's first completed tap sequence.
  eng::GameObject& ShowOverlay() {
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
  eng::UIText& Text(const std::string& name) {
    eng::GameObject* o = DebugManager::canvasDebugManager->FindChild(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<eng::UIText>();
  }
  // Frames until the text next changes from a marker put in it now.
  int FramesUntilSet(const std::string& name, int limit) {
    Text(name).text = "marker";
    for (int i = 1; i <= limit; ++i) {
      world.Step();
      if (Text(name).text != "marker") return i;
    }
    return -1;
  }
};

TEST_F(DebugManagerTest, ClaimsItselfWhenFirstShownAndOutlivesTheScene) {
  eng::GameObject& overlay = MakeDebugOverlay(world);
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
  EXPECT_EQ(FramesUntilSet("TextScreenWidth", 200), 60);
  EXPECT_EQ(Text("TextScreenWidth").text, "800");
  EXPECT_EQ(FramesUntilSet("TextScreenWidth", 200), 60);
}

TEST_F(DebugManagerTest, TheFrameRateIsShownAfterSixtyMeasuredFramesThenEverySixty) {
  ShowOverlay();
  EXPECT_EQ(FramesUntilSet("TextFPS", 200), 61);
  EXPECT_TRUE(IsFixed(Text("TextFPS").text, 2)) << Text("TextFPS").text;
  EXPECT_EQ(FramesUntilSet("TextFPS", 200), 60);
}

TEST_F(DebugManagerTest, NothingIsMeasuredWhileOff) {
  ShowOverlay();
  Step(30);
  SwitchOff();
  Text("TextFPS").text = "marker";
  Text("TextMemory").text = "marker";
  Step(100);
  EXPECT_EQ(Text("TextFPS").text, "marker");
  EXPECT_EQ(Text("TextMemory").text, "marker");
}

TEST_F(DebugManagerTest, TheFirstFigureAfterSwitchingOnAgainLeavesOutTheTimeOff) {
  ShowOverlay();
  Step(61);
  SwitchOff();
  world.Step();
  // Off for a second: a sample spanning it would pull the mean frame time above 16 ms.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  SwitchOn();
  EXPECT_EQ(FramesUntilSet("TextFPS", 200), 61);
  EXPECT_GT(std::stod(Text("TextFPS").text), 120.0);
}

TEST_F(DebugManagerTest, TheProcessingTimeIsTheMeanOfSixtyTimedSteps) {
  ShowOverlay();
  world.Step();
  eng::UIText& text = Text("TextProcessSpeed");
  Step(120);
  EXPECT_EQ(text.text, "") << "not timed outside the stage step";
  for (int round = 0; round < 2; ++round) {
    text.text = "marker";
    for (int i = 0; i < 59; ++i) {
      DebugManager::StopWatchStart();
      DebugManager::StopWatchStop();
    }
    EXPECT_EQ(text.text, "marker");
    DebugManager::StopWatchStart();
    DebugManager::StopWatchStop();
    EXPECT_TRUE(IsFixed(text.text, 7)) << text.text;
  }
}

TEST_F(DebugManagerTest, TheLogRecordsNothingWhileTheLogModeIsOff) {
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
    ASSERT_GT(shown.size(), 8u) << shown;
    EXPECT_EQ(shown[2], ':') << shown;
    EXPECT_EQ(shown[5], ':') << shown;
    EXPECT_EQ(shown.substr(8), " : line " + std::to_string(i + 2));
  }
}

}  // namespace
}  // namespace servicestest
