#pragma once
// Command-line flags of the executable. They are fixed so that scripts can rely on them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct RunOptions {
  bool headless = false;
  std::string scene;  // empty: the first scene
  int stage = 1;
  std::optional<uint64_t> frames;
  uint64_t seed = 1;
  std::string prefsFile;   // empty: the user's data folder
  std::string inputFile;
  std::string dumpFile;
  std::string screenshotFile;
  std::string layoutFile;  // empty: the stage's own layout
  bool help = false;
};

struct ParseResult {
  RunOptions options;
  std::string error;  // empty when the arguments were good
};

ParseResult ParseArguments(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace app
