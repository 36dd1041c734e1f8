#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <thread>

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
                                "s.png", "--stats", "st.json"});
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
  EXPECT_EQ(r.options.statsFile, "st.json");

  r = app::ParseArguments({"--window", "800x450", "--ads", "fail-show,close-early,load-frames=5,show-frames=0",
                           "--analytics", "fail-events"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.windowWidth, 800);
  EXPECT_EQ(r.options.windowHeight, 450);
  EXPECT_TRUE(r.options.ads.failShow);
  EXPECT_TRUE(r.options.ads.closeBeforeReward);
  EXPECT_FALSE(r.options.ads.failLoad);
  EXPECT_EQ(r.options.ads.loadDelayFrames, 5);
  EXPECT_EQ(r.options.ads.showFrames, 0);
  EXPECT_TRUE(r.options.analytics.failEvents);
  EXPECT_FALSE(r.options.analytics.failStartup);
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
      // The loop reads 0 frames as no limit: a headless run would never end.
      {{"--headless", "--frames", "0"}, "--frames must be at least 1"},
      {{"--window", "0x720"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "32768x720"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "1280"}, "--window needs WIDTHxHEIGHT"},
      {{"--headless", "--frames", "1", "--window", "640x360"}, "--window needs a window"},
      {{"--ads", "fail-load,sometimes"}, "--ads: unknown word \"sometimes\""},
      {{"--ads", "load-frames=soon"}, "needs a whole number of frames"},
      {{"--analytics", "fail-show"}, "--analytics: unknown word"},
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
  EXPECT_EQ(r.ElementOf(r.events[0]), "buttonRight");
  EXPECT_EQ(r.ElementOf(r.events[4]), "buttonRight");  // one name, held once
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

// A message quotes at most a short piece of its line, with every byte that is not printable
// ASCII escaped: a line of megabytes or of terminal escapes stays one short, harmless line.
TEST(InputScript, MessagesQuoteAShortEscapedPieceOfTheLine) {
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"a 2 MB line", "0 tap " + std::string(2u << 20, 'a') + "\n", "line 1: the line is longer than 4096 bytes"},
      {"a 2 MB last line", "0 tap x\n0 tap " + std::string(2u << 20, 'a'), "line 2: the line is longer"},
      {"terminal escapes", "0 \x1b]0;pwned\x07\x1b[2J left\n", "line 1: unknown event \"\\x1b]0;pwned\\x07\\x1b[2J\""},
      {"a long bad word", "0 down " + std::string(3000, 'b') + "\n", "line 1: unknown button \"bbbb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool fromFile : {false, true}) {
      TempDir dir;
      WriteFile(dir.File("s.txt"), c.text);
      const app::ScriptParse r = fromFile ? app::LoadInputScript(dir.File("s.txt")) : app::ParseInputScript(c.text);
      EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
      EXPECT_LT(r.error.size(), 300u);
      EXPECT_TRUE(std::all_of(r.error.begin(), r.error.end(), [](char ch) { return ch >= 0x20 && ch < 0x7F; }))
          << r.error;
      EXPECT_TRUE(r.events.empty());
    }
  }
}

// The file is streamed: a pipe is read like a file, a folder is refused rather than read as an
// empty script, and the last line needs no line end.
TEST(InputScript, ReadsFilesAndPipesAndRefusesFolders) {
  TempDir dir;
  const std::string text = "0 down right\n5 up right\n9 tap buttonPause";
  WriteFile(dir.File("file.txt"), text);
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  std::thread writer([&] { WriteFile(dir.File("pipe"), text); });
  const app::ScriptParse piped = app::LoadInputScript(dir.File("pipe"));
  writer.join();
  for (const app::ScriptParse& r : {app::LoadInputScript(dir.File("file.txt")), piped}) {
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.events.size(), 3u);
    EXPECT_EQ(r.ElementOf(r.events[2]), "buttonPause");
    EXPECT_EQ(r.events[2].line, 3u);
  }
  const app::ScriptParse folder = app::LoadInputScript(dir.path());
  EXPECT_NE(folder.error.find("it is a folder"), std::string::npos) << folder.error;
  const auto r = RunGame({"--headless", "--frames", "2", "--prefs", dir.File("prefs.txt"), "--input", dir.path()});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("it is a folder"), std::string::npos) << r.err;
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

// The final stage has a scene of its own, which holds nothing else.
TEST(RunGame, AStageSceneTakesOnlyTheStagesItHolds) {
  struct Case {
    const char* scene;
    const char* stage;  // empty: no --stage
    int status;
    double stageNo;
  };
  const std::vector<Case> cases = {
      {"GameMainScene", "20", 0, 20}, {"GameMainScene", "22", 0, 22}, {"GameMainScene", "21", 2, 0},
      {"StageEndScene", "21", 0, 21}, {"StageEndScene", "", 0, 21},   {"StageEndScene", "3", 2, 0},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.stage);
    std::vector<std::string> args = {"--headless", "--frames", "1", "--scene", c.scene, "--prefs",
                                     dir.File("prefs.txt"), "--dump", dir.File("dump.json")};
    if (*c.stage != '\0') args.insert(args.end(), {"--stage", c.stage});
    std::filesystem::remove(dir.File("dump.json"));
    const auto r = RunGame(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status == 0) {
      EXPECT_EQ(testjson::Parse(ReadFile(dir.File("dump.json")))["stageNo"].number, c.stageNo);
    } else {
      EXPECT_NE(r.err.find(std::string(c.scene) + " holds"), std::string::npos) << r.err;
      EXPECT_FALSE(std::filesystem::exists(dir.File("dump.json")));
    }
  }
}

TEST(RunGame, AnOutputThatCannotBeWrittenFailsTheRun) {
  TempDir dir;
  // /dev/full opens fine and takes small writes into the buffer: only the flush at close fails.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--dump", "/dev/full"},
      {"--dump", dir.File("no/such/folder/dump.json")},
      {"--screenshot", "/dev/full"},
      {"--screenshot", dir.File("no/such/folder/shot.png")},
      {"--stats", "/dev/full"},
      {"--stats", dir.File("no/such/folder/stats.json")},
  };
  for (const auto& [flag, path] : cases) {
    const auto r = RunGame({"--headless", "--frames", "2", "--scene", "PlaceholderScene", "--prefs",
                            dir.File("prefs.txt"), flag, path});
    EXPECT_EQ(r.status, 1) << flag << " " << path;
    EXPECT_NE(r.err.find("could not write " + path), std::string::npos) << r.err;
  }
}

// The benchmark command reads every frame counter and the peak memory from this file, in a
// window and headless alike.
TEST(RunGame, TheStatsFileHoldsEveryCounterAndThePeakMemory) {
  TempDir dir;
  const auto r = RunGame({"--headless", "--frames", "3", "--scene", "GameMainScene", "--stage", "1", "--prefs",
                          dir.File("prefs.txt"), "--stats", dir.File("stats.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  const testjson::Value stats = testjson::Parse(ReadFile(dir.File("stats.json")));
  const char* fields[] = {"framesPresented", "drawCallsLastFrame",      "drawCallsMax", "textureBytes",
                          "textureBytesPeak", "textureBytesPerSceneMax", "sceneStartMs", "worstFrameMs",
                          "lateImageLoads",   "peakResidentKB"};
  EXPECT_EQ(stats.size(), std::size(fields)) << "a field the benchmark command does not know";
  for (const char* field : fields) {
    ASSERT_TRUE(stats.has(field)) << field;
    EXPECT_EQ(stats[field].kind, testjson::Value::Kind::Number) << field;
    EXPECT_GE(stats[field].number, 0.0) << field;
  }
  EXPECT_EQ(stats["framesPresented"].number, 0.0) << "no window";
  // Read from the kernel: a process that built a stage holds more than a megabyte.
  EXPECT_GT(stats["peakResidentKB"].number, 1024.0);
}

// The stage stores the stage last played: a change that cannot be kept fails the run, whether
// the folder is missing or the file is not a regular one.
TEST(RunGame, PreferencesThatCannotBeSavedFailTheRun) {
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
  for (const std::string& prefs : {dir.File("no/such/folder/prefs.txt"), dir.File("fifo")}) {
    const auto r = RunGame({"--headless", "--frames", "2", "--scene", "GameMainScene", "--prefs", prefs});
    EXPECT_EQ(r.status, 1) << prefs;
    EXPECT_NE(r.err.find("the preferences could not be saved to " + prefs), std::string::npos) << r.err;
  }
}

// A FIFO as the preferences file would block the game before its first frame, and a device
// would be renamed aside; both are refused and left as they are. A file the run does not change
// is not written again.
TEST(RunGame, ThePreferencesFileIsOnlyEverARegularFile) {
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/null", dir.File("device"));
  for (const char* name : {"fifo", "device"}) {
    const auto r = RunGame({"--headless", "--frames", "2", "--scene", "PlaceholderScene", "--prefs", dir.File(name),
                            "--dump", dir.File("dump.json")});
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
    EXPECT_TRUE(apptest::LogHas(testjson::Parse(ReadFile(dir.File("dump.json"))), "not a regular file")) << name;
  }
  EXPECT_EQ(std::filesystem::symlink_status(dir.File("fifo")).type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("device")));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

  WriteFile(dir.File("prefs.txt"), "kobushi-prefs 1\ni LANGUAGE 1\n");
  struct stat before {};
  ASSERT_EQ(::stat(dir.File("prefs.txt").c_str(), &before), 0);
  const auto run =
      RunGame({"--headless", "--frames", "2", "--scene", "PlaceholderScene", "--prefs", dir.File("prefs.txt")});
  ASSERT_EQ(run.status, 0) << run.err;
  struct stat after {};
  ASSERT_EQ(::stat(dir.File("prefs.txt").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "rewritten";
}

// JSON text is UTF-8: bytes of a preference key that are not are escaped, and well-formed text
// (a Japanese key) stays as it is.
TEST(RunGame, TheDumpIsValidUtf8WhateverTheKeysHold) {
  TempDir dir;
  WriteFile(dir.File("prefs.txt"), "kobushi-prefs 1\ni BAD%FF%C0%AFKEY 1\ni %E3%81%82 2\n");
  ASSERT_EQ(RunGame({"--headless", "--frames", "1", "--scene", "PlaceholderScene", "--prefs", dir.File("prefs.txt"),
                     "--dump", dir.File("dump.json")})
                .status,
            0);
  const std::string text = ReadFile(dir.File("dump.json"));
  EXPECT_NE(text.find("\"BAD\\u00ff\\u00c0\\u00afKEY\": 1"), std::string::npos) << text;
  EXPECT_NE(text.find("\"\xE3\x81\x82\": 2"), std::string::npos);
  // Every byte above 0x7F belongs to a well-formed sequence.
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) continue;
    const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    ASSERT_GT(n, 0u) << "byte " << i;
    for (size_t k = 1; k < n; ++k) ASSERT_EQ(static_cast<unsigned char>(text[i + k]) & 0xC0, 0x80) << "byte " << i;
    i += n - 1;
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
      // Shown, but never pressed: the release names that, not the element.
      {"release of a button not held", "1 tap buttonTutorialClose\n5 up left\n",
       "input script line 2: \"buttonLeft\" is not held", "", ""},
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
       "1 tap buttonTutorialClose\n20 tap buttonPause\n25 tap buttonRetry\n30 tap buttonTutorialClose\n40 down right\n"
       "70 up right\n",
       [](const testjson::Value& d) { return d["retryCount"].number == 1.0 && !LogHas(d, "input script"); }},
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
