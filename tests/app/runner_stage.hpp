#pragma once
// A stage run as the runner runs it (`kobushi --headless --scene GameMainScene --stage N
// --layout FILE --input FILE`), frame by frame, with the runner's dump read back as JSON.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game_setup.hpp"
#include "app/input_script.hpp"
#include "app/state_dump.hpp"
#include "engine/engine.hpp"
#include "engine/test_support.hpp"
#include "support/json_value.hpp"

namespace runnertest {

struct Cell {
  int row;
  int col;
  int32_t code;
};

// A 12 x 20 layout as text: a floor of blocks along the bottom row (unless `floor` is false)
// and the given cells.
inline std::string LayoutText(const std::vector<Cell>& cells, bool floor = true) {
  std::vector<int32_t> grid(12 * 20, 0);
  if (floor)
    for (int c = 0; c < 20; ++c) grid[static_cast<size_t>(11 * 20 + c)] = 1;
  for (const Cell& cell : cells) grid[static_cast<size_t>(cell.row * 20 + cell.col)] = cell.code;
  std::string out;
  for (int r = 0; r < 12; ++r) {
    for (int c = 0; c < 20; ++c) out += std::to_string(grid[static_cast<size_t>(r * 20 + c)]) + " ";
    out += "\n";
  }
  return out;
}

// A file of its own in the temp folder, gone with the object.
class TempFile {
 public:
  TempFile(const std::string& stem, const std::string& text) {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("kobushi-" + stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".txt");
    std::ofstream(path_) << text;
  }
  ~TempFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

class RunnerStage {
 public:
  RunnerStage(int stage, const std::string& layout, const std::string& script = "")
      : layout_("layout", layout), engine_(eng::MakeHeadlessBackend()) {
    engine_.services().errorLog.SetQuiet(true);
    // The built game's assets, as the executable finds them beside itself.
    ::setenv("KOBUSHI_ASSETS", KOBUSHI_BINARY_DIR "/app/assets", 0);
    app::RunOptions options;
    options.headless = true;
    options.scene = stage == 21 ? "StageEndScene" : "GameMainScene";
    options.stage = stage;
    options.prefsFile = prefsDir_.File("prefs.txt");
    if (!layout.empty()) options.layoutFile = layout_.path();
    std::string error;
    ok_ = app::SetUpGame(engine_, options, error);
    EXPECT_TRUE(ok_) << error;
    app::ScriptParse parsed = app::ParseInputScript(script);
    EXPECT_EQ(parsed.error, "");
    player_.emplace(std::move(parsed));
    engine_.beforeStep = [this](uint64_t frame) { player_->Apply(engine_, frame); };
  }

  // Runs `frames` frames and reads the dump at the end of the last one.
  testjson::Value Run(int frames) {
    for (int i = 0; i < frames; ++i) engine_.RunFrame();
    return Dump();
  }
  testjson::Value Dump() { return testjson::Parse(app::MakeDump(engine_, app::GameDumpSections())); }
  eng::Engine& engine() { return engine_; }
  bool ok() const { return ok_; }

 private:
  TempFile layout_;
  // A folder, not a file made empty beforehand: an empty file reads as corrupt and is moved
  // aside to prefs.txt.corrupt-1, which a lone file's removal would leave behind.
  enginetest::TempDir prefsDir_;
  eng::Engine engine_;
  std::optional<app::ScriptPlayer> player_;
  bool ok_ = false;
};

// How many times `clip` was played in the run so far.
inline int Plays(const testjson::Value& dump, const std::string& clip) {
  int n = 0;
  for (const testjson::Value& s : dump["sounds"].items) n += s["clip"].text == clip ? 1 : 0;
  return n;
}

}  // namespace runnertest
