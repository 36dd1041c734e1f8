#pragma once
// Command-line flags of the executable. They are fixed so that scripts can rely on them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads.hpp"

namespace app {

// How the local analytics stand-in fails, if at all.
struct AnalyticsScript {
  bool failStartup = false;  // the dependency check answers "unavailable"
  bool failEvents = false;   // every event throws
};

struct RunOptions {
  bool headless = false;
  std::string scene;  // empty: the first scene
  int stage = 0;      // 0: the scene's own (21 for the final stage's scene, else 1)
  std::optional<uint64_t> frames;
  uint64_t seed = 1;
  std::string prefsFile;   // empty: the user's data folder
  std::string inputFile;
  std::string dumpFile;
  std::string statsFile;   // frame counters and peak memory, for the benchmark command
  std::string screenshotFile;
  std::string layoutFile;  // empty: the stage's own layout
  int windowWidth = 1280;  // the window's size in points
  int windowHeight = 720;
  eng::AdScript ads;
  AnalyticsScript analytics;
  bool help = false;
};

struct ParseResult {
  RunOptions options;
  std::string error;  // empty when the arguments were good
};

ParseResult ParseArguments(const std::vector<std::string>& args);
const char* UsageText();

// The words of --ads and --analytics, comma-separated; false with a message on a word it does
// not know.
bool ParseAdScript(const std::string& text, eng::AdScript& script, std::string& error);
bool ParseAnalyticsScript(const std::string& text, AnalyticsScript& script, std::string& error);

}  // namespace app
