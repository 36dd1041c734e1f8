#include <gtest/gtest.h>

#include "app/input_script.hpp"
#include "app/run_options.hpp"

namespace {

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

}  // namespace
