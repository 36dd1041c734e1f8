#include <gtest/gtest.h>

#include "app/input_script.hpp"
#include "app/run_options.hpp"
#include "run_support.hpp"

namespace {

using apptest::LogHas;
using apptest::ReadFile;
using apptest::RunGame;
using apptest::TempDir;
using apptest::WriteFile;

const std::string SOLUTION_01 = std::string(KOBUSHI_SOURCE_DIR) + "/solutions/stage_01.txt";


TEST(RunOptions, ParsesEveryFlag) {
  auto r = app::ParseArguments({"--headless", "--scene", "GameMainScene", "--stage", "3", "--frames", "90", "--seed",
                                "42", "--prefs", "p.txt", "--input", "in.txt", "--dump", "d.json", "--screenshot",
                                "s.png"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.scene, "GameMainScene");
  EXPECT_EQ(r.options.stage, 3);
  EXPECT_EQ(r.options.frames.value_or(0), 90u);
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.prefsFile, "p.txt");
  EXPECT_EQ(r.options.inputFile, "in.txt");
  EXPECT_EQ(r.options.dumpFile, "d.json");
  EXPECT_EQ(r.options.screenshotFile, "s.png");
}

TEST(RunOptions, RefusesBadArguments) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-3"}, "--frames needs a whole number"},
      {{"--frames", "12x"}, "--frames needs a whole number"},
      {{"--stage", "23"}, "--stage must be 1 to 22"},
      {{"--stage", "0"}, "--stage must be 1 to 22"},
      {{"--headless"}, "--headless needs --frames"},
      {{"--scene", ""}, "--scene needs a scene name"},
      {{"--fast"}, "unknown argument"},
  };
  for (const auto& [args, message] : cases) {
    auto r = app::ParseArguments(args);
    EXPECT_NE(r.error.find(message), std::string::npos) << args[0] << ": " << r.error;
  }
}

TEST(InputScript, ParsesEventsInFrameOrder) {
  auto r = app::ParseInputScript(
      "# a comment\n"
      "10 up right   # trailing comment\n"
      "\n"
      "0 down right\n"
      "3 key space down\n"
      "3 key Z up\n"
      "4 tap buttonRetry\n");
  // Key names are lower case; "Z" is refused with its line number.
  EXPECT_NE(r.error.find("line 6"), std::string::npos) << r.error;

  r = app::ParseInputScript("10 up right\n0 down right\n3 key space down\n4 tap buttonRetry\n3 key z up\n");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.events.size(), 5u);
  EXPECT_EQ(r.events[0].frame, 0u);
  EXPECT_EQ(r.events[0].element, "buttonRight");
  EXPECT_EQ(r.events[1].key, eng::Key::Space);
  EXPECT_EQ(r.events[2].key, eng::Key::Z);  // same frame keeps file order
  EXPECT_EQ(r.events[2].kind, app::ScriptEvent::Kind::KeyUp);
  EXPECT_EQ(r.events[3].kind, app::ScriptEvent::Kind::Tap);
  EXPECT_EQ(r.events[4].kind, app::ScriptEvent::Kind::ButtonUp);
}

TEST(InputScript, NamesTheMalformedLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"x down left\n", "line 1"},
      {"0 down left\n1 down elbow\n", "line 2"},
      {"0 key space sideways\n", "line 1"},
      {"0 key space\n", "line 1"},
      {"0 tap\n", "line 1"},
      {"0 jump\n", "line 1"},
      {"0 down left extra\n", "line 1"},
  };
  for (const auto& [text, line] : cases) {
    auto r = app::ParseInputScript(text);
    EXPECT_EQ(r.error.rfind(line + ":", 0), 0u) << text << " -> " << r.error;
    EXPECT_TRUE(r.events.empty());
  }
}

TEST(RunGame, StartsEveryRegisteredSceneAndRefusesAnyOther) {
  TempDir dir;
  const std::vector<std::pair<std::string, int>> cases = {
      {"FirstScene", 0},   {"TitleScene", 0}, {"GameMainScene", 0}, {"StageEndScene", 0},
      {"PlaceholderScene", 0}, {"titlescene", 2}, {"NoSuchScene", 2},
  };
  for (const auto& [scene, status] : cases) {
    const auto r = RunGame({"--headless", "--frames", "2", "--scene", scene, "--prefs", dir.File(scene + ".txt")});
    EXPECT_EQ(r.status, status) << scene << ": " << r.err;
    if (status != 0) {
      EXPECT_NE(r.err.find("unknown scene \"" + scene + "\""), std::string::npos) << r.err;
    }
  }
}

TEST(RunGame, AnOutputThatCannotBeWrittenFailsTheRun) {
  TempDir dir;
  // /dev/full opens fine and takes small writes into the buffer: only the flush at close fails.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--dump", "/dev/full"},
      {"--dump", dir.File("no/such/folder/dump.json")},
      {"--screenshot", dir.File("no/such/folder/shot.png")},
  };
  for (const auto& [flag, path] : cases) {
    const auto r = RunGame({"--headless", "--frames", "2", "--scene", "PlaceholderScene", "--prefs",
                            dir.File("prefs.txt"), flag, path});
    EXPECT_EQ(r.status, 1) << flag << " " << path;
    EXPECT_NE(r.err.find("could not write " + path), std::string::npos) << r.err;
  }
}

// A tap on an element that is not shown reports the miss and presses nothing, not even what is
// shown at the element's place; the shown control proves the taps reach the pause panel at all.
TEST(RunGame, ATapOnAnElementNotShownPressesNothing) {
  struct Case {
    const char* name;
    const char* script;
    const char* missed;  // the miss reported; empty: every tap reached its element
    const char* prefsLacks;
    const char* prefsHas;
  };
  const std::vector<Case> cases = {
      {"music slider, pause closed", "1 tap buttonTutorialClose\n5 tap sliderMusic\n",
       "input script line 2: \"sliderMusic\"", "MUSIC_VOLUME", ""},
      {"hidden unmute button over the mute button",
       "1 tap buttonTutorialClose\n5 tap buttonPause\n8 tap buttonButtonMusicMute\n",
       "input script line 3: \"buttonButtonMusicMute\"", "MUSIC_MUTE", ""},
      {"music slider, pause open", "1 tap buttonTutorialClose\n5 tap buttonPause\n8 tap sliderMusic\n", "", "",
       "MUSIC_VOLUME"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteFile(dir.File("input.txt"), c.script);
    const auto r = RunGame({"--headless", "--frames", "12", "--scene", "GameMainScene", "--stage", "1", "--prefs",
                            dir.File("prefs.txt"), "--input", dir.File("input.txt"), "--dump", dir.File("dump.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    const testjson::Value dump = testjson::Parse(ReadFile(dir.File("dump.json")));
    if (*c.missed != '\0') {
      EXPECT_TRUE(LogHas(dump, c.missed));
    } else {
      EXPECT_FALSE(LogHas(dump, "input script"));
    }
    if (*c.prefsLacks != '\0') {
      EXPECT_FALSE(dump["prefs"].has(c.prefsLacks));
    }
    if (*c.prefsHas != '\0') {
      // The slider's middle: half volume.
      EXPECT_NEAR(dump["prefs"][c.prefsHas].number, 0.5, 1e-6);
    }
  }
}

// Nothing a run leaves behind in the process (the stage, its retry count, the random generator)
// may change the next: the same script and seed dump the same bytes twice. The solution plays a
// whole stage; the retry leaves a count that a fresh process would not have.
TEST(RunGame, TheSameScriptAndSeedDumpTheSameBytesTwiceInOneProcess) {
  struct Case {
    const char* name;
    std::string script;  // a file, or the text of one
    bool (*played)(const testjson::Value& dump);  // the run did what it is there for
  };
  const std::vector<Case> cases = {
      {"stage 1 solution", SOLUTION_01, [](const testjson::Value& d) { return d["prefs"].has("CLEAR_STAGE_NO"); }},
      {"a retry, then a walk",
       "1 tap buttonTutorialClose\n20 tap buttonPause\n25 tap buttonRetry\n40 down right\n70 up right\n",
       [](const testjson::Value& d) { return d["retryCount"].number == 1.0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::string input = c.script;
    if (input.find('\n') != std::string::npos) {
      input = dir.File("input.txt");
      WriteFile(input, c.script);
    }
    std::vector<std::string> dumps;
    for (const std::string run : {"a", "b"}) {
      const auto r = RunGame({"--headless", "--frames", "600", "--scene", "GameMainScene", "--stage", "1", "--seed",
                              "7", "--prefs", dir.File(run + ".txt"), "--input", input, "--dump",
                              dir.File(run + ".json")});
      ASSERT_EQ(r.status, 0) << r.err;
      dumps.push_back(ReadFile(dir.File(run + ".json")));
    }
    EXPECT_TRUE(c.played(testjson::Parse(dumps[0]))) << dumps[0];
    EXPECT_EQ(dumps[0], dumps[1]);
  }
}

}  // namespace
