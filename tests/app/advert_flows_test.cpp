// The retry (interstitial advert) and hint (rewarded advert) flows as a player meets them, run
// through the runner with the advert and analytics stand-ins scripted by its flags: every way
// the clients can fail, and every way the flows end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_support.hpp"
#include "runner_stage.hpp"

namespace {

using apptest::ReadFile;
using apptest::RunGame;
using apptest::TempDir;
using apptest::WriteFile;

// Stage 2, which has no tutorial window over its start, on a floor with nothing but the player:
// the flows do not hang on the stage's design. Adverts load in 2 frames and run for 20 unless a
// row says otherwise.
constexpr const char* STAGE = "2";
constexpr int PLAYER = 9999;
constexpr const char* QUICK = "load-frames=2,show-frames=20";

struct Outcome {
  int status = 0;
  testjson::Value dump;
  bool Shown(const std::string& canvas) const { return dump["canvases"][canvas].boolean; }
  bool Has(const std::string& prefKey) const { return dump["prefs"].has(prefKey); }
};

// Runs stage 2 headless with the script and stand-in flags; the folder holds its files.
Outcome Play(const TempDir& dir, const std::string& script, int frames, const std::string& ads,
         const std::string& analytics = "") {
  WriteFile(dir.File("input.txt"), script);
  WriteFile(dir.File("layout.txt"), runnertest::LayoutText({{10, 3, PLAYER}}));
  std::filesystem::remove(dir.File("prefs.txt"));
  std::vector<std::string> args = {"--headless", "--frames", std::to_string(frames), "--scene", "GameMainScene",
                                   "--stage", STAGE, "--layout", dir.File("layout.txt"), "--prefs",
                                   dir.File("prefs.txt"), "--input", dir.File("input.txt"), "--dump",
                                   dir.File("dump.json"), "--ads", ads};
  if (!analytics.empty()) {
    args.push_back("--analytics");
    args.push_back(analytics);
  }
  const apptest::RunResult r = RunGame(args);
  Outcome run;
  run.status = r.status;
  EXPECT_EQ(r.status, 0) << r.err;
  run.dump = testjson::Parse(ReadFile(dir.File("dump.json")));
  return run;
}

// Five retries by the pause panel, one every five frames: the stage after the fifth asks for
// an interstitial advert, which the sixth, at frame 40, shows if it has loaded.
std::string SixRetries(const std::string& more = "") {
  std::string s;
  for (int i = 0; i < 5; ++i)
    s += std::to_string(1 + 5 * i) + " tap buttonPause\n" + std::to_string(3 + 5 * i) + " tap buttonRetry\n";
  return s + "38 tap buttonPause\n40 tap buttonRetry\n" + more;
}

TEST(RetryFlow, EveryAdvertModeEndsInOneReload) {
  struct Case {
    const char* ads;
    std::string script;
    int frames;
    bool midWindow;  // the retry-wait window is up at frame 50
    int retryCount;  // 0 once an advert was shown; 6 when none could be
  };
  const std::vector<Case> cases = {
      // Shown, closed after its 20 frames: the stage reloads once.
      {"", SixRetries(), 100, true, 0},
      // Adverts work on when the client failed to start; only the title's notice words it.
      {"fail-init", SixRetries(), 100, true, 0},
      {"from-thread", SixRetries(), 100, true, 0},
      // Rewarded-only modes change nothing here.
      {"close-early", SixRetries(), 100, true, 0},
      {"reward-after-close", SixRetries(), 100, true, 0},
      // No advert to show: the sixth retry reloads at once and the count stays.
      {"fail-create", SixRetries(), 100, false, 6},
      {"fail-load", SixRetries(), 100, false, 6},
      {"no-answer", SixRetries(), 100, false, 6},
      // Shown and failed: the count was reset, the stage reloads.
      {"fail-show", SixRetries(), 100, false, 0},
      // An advert that never closes: the window's button, usable from its 101st frame, reloads.
      {"show-frames=100000", SixRetries("152 tap buttonRetryWait\n"), 200, true, 0},
      // Reloaded by the button while the advert runs on; its late close must not reload again.
      {"late-events,show-frames=300", SixRetries("152 tap buttonRetryWait\n"), 400, true, 0},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ads);
    const std::string ads = std::string(QUICK) + (*c.ads != '\0' ? "," : "") + c.ads;
    const Outcome mid = Play(dir, c.script, 50, ads);
    EXPECT_EQ(mid.Shown("canvasRetryWait"), c.midWindow);
    EXPECT_EQ(mid.dump["pause"].boolean, c.midWindow);
    const Outcome end = Play(dir, c.script, c.frames, ads);
    EXPECT_EQ(end.dump["stageLoads"].number, 7.0) << "the first load, five retries and one reload";
    EXPECT_EQ(end.dump["retryCount"].number, c.retryCount);
    EXPECT_FALSE(end.Shown("canvasRetryWait"));
    EXPECT_FALSE(end.dump["pause"].boolean);
  }
}

// Stage 2 has its three hint images in the art.
class HintFlow : public ::testing::Test {
 protected:
  TempDir dir_;
};

// Hint 1 asked for from the pause panel at frame 5.
const std::string ASK_HINT_1 = "1 tap buttonPause\n3 tap buttonHintsMovie1\n5 tap buttonHintConfirmYes\n";

TEST_F(HintFlow, EveryAdvertModeUnlocksOnlyOnAReward) {
  struct Case {
    const char* ads;
    const char* analytics;
    bool unlocked;   // HINT_021 stored and the image open
    bool reported;   // the analytics event logged
    bool error;      // the error window
    bool waiting;    // the wait window still up
  };
  const std::vector<Case> cases = {
      {"", "", true, true, false, false},
      {"fail-init", "fail-init", true, true, false, false},
      {"reward-after-close", "", true, true, false, false},
      {"from-thread", "", true, true, false, false},
      // An event that cannot be logged leaves the unlock alone.
      {"", "fail-events", true, false, false, false},
      // Closed before the end: the window goes, the hint stays locked.
      {"close-early", "", false, false, false, false},
      {"fail-create", "", false, false, true, false},
      {"fail-load", "", false, false, true, false},
      {"fail-show", "", false, false, true, false},
      // No answer: the wait goes on, its close button disabled (see the next test).
      {"no-answer", "", false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ads) + " " + c.analytics);
    const std::string ads = std::string(QUICK) + (*c.ads != '\0' ? "," : "") + c.ads;
    const Outcome run = Play(dir_, ASK_HINT_1, 60, ads, c.analytics);
    EXPECT_EQ(run.Has("HINT_021"), c.unlocked);
    EXPECT_EQ(run.Shown("canvasHintImage"), c.unlocked);
    EXPECT_EQ(run.dump["analytics"].items.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_EQ(run.dump["analytics"].items[0]["itemId"].text, "hint_Stage02_1");
    }
    EXPECT_EQ(run.Shown("canvasHintError"), c.error);
    EXPECT_EQ(run.Shown("canvasHintWait"), c.waiting);
    EXPECT_FALSE(run.Has("HINT_022"));
  }
}

// Unanswered, the wait window stays: the stage still plays under it once the pause panel is
// closed, and a retry clears it.
TEST_F(HintFlow, WithNoAnswerTheStagePlaysOnUnderTheWaitAndARetryClearsIt) {
  const std::string closed = ASK_HINT_1 + "200 tap buttonClose\n";
  const std::string walk = closed + "210 down right\n260 up right\n";
  const Outcome stood = Play(dir_, closed, 270, "no-answer");
  const Outcome waiting = Play(dir_, walk, 270, "no-answer");
  EXPECT_TRUE(waiting.Shown("canvasHintWait"));
  EXPECT_FALSE(waiting.dump["pause"].boolean);
  EXPECT_GT(waiting.dump["player"]["x"].number, stood.dump["player"]["x"].number + 40.0) << "walked 50 frames";

  const Outcome retried = Play(dir_, walk + "270 tap buttonPause\n275 tap buttonRetry\n", 290, "no-answer");
  EXPECT_FALSE(retried.Shown("canvasHintWait"));
  EXPECT_EQ(retried.dump["stageLoads"].number, 2.0);
  EXPECT_FALSE(retried.Has("HINT_021"));
}

// Events that come after the game let their advert go are dropped: the first request's late
// reward, after a second request replaced it, unlocks nothing; nor does a reward after the
// player left for the title.
TEST_F(HintFlow, LateEventsOfAReleasedAdvertUnlockNothing) {
  struct Case {
    const char* name;
    std::string script;
    int frames;
    const char* scene;
    bool second;  // hint 2 unlocked
  };
  const std::vector<Case> cases = {
      // Loaded at 8; the wait closes by hand at 120, after its 100 frames; hint 2 is asked for.
      {"replaced",
       ASK_HINT_1 + "120 tap buttonHintWaitClose\n125 tap buttonHintsMovie2\n127 tap buttonHintConfirmYes\n", 480,
       "GameMainScene", true},
      {"scene left", ASK_HINT_1 + "100 tap buttonMenu\n", 400, "TitleScene", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Play(dir_, c.script, c.frames, "late-events,load-frames=2,show-frames=300");
    EXPECT_EQ(run.dump["scene"].text, c.scene);
    EXPECT_FALSE(run.Has("HINT_021"));
    EXPECT_EQ(run.Has("HINT_022"), c.second);
    EXPECT_EQ(run.dump["analytics"].items.size(), c.second ? 1u : 0u);
  }
}

// The start-up checks run in the first scene; the dump says what they found.
TEST(ClientStartUp, FailuresReachTheTitlesNotice) {
  TempDir dir;
  for (const bool fail : {false, true}) {
    const std::string mode = fail ? "fail-init" : "load-frames=2";
    const auto r = RunGame({"--headless", "--frames", "3", "--prefs", dir.File(mode + ".txt"), "--ads", mode,
                            "--analytics", fail ? "fail-init" : "fail-events", "--dump", dir.File("dump.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    const testjson::Value dump = testjson::Parse(ReadFile(dir.File("dump.json")));
    EXPECT_EQ(dump["clients"]["analyticsError"].boolean, fail);
    EXPECT_EQ(dump["clients"]["advertisingError"].boolean, fail);
    EXPECT_EQ(apptest::LogHas(dump, "analytics dependencies"), fail);
  }
}

}  // namespace
