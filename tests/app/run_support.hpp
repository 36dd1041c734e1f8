#pragma once
// Runs of the whole game through the runner's own entry, in this process, with their outputs in
// a fresh folder so that two test runs on one machine never share a file.
#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/runner.hpp"
#include "engine/test_support.hpp"
#include "support/json_value.hpp"

namespace apptest {

using enginetest::ReadFile;
using enginetest::TempDir;
using enginetest::WriteFile;

struct RunResult {
  int status = 0;
  std::string err;  // what the runner printed, not the error log
};

// Whether a line of the dump's error list holds `text`.
inline bool LogHas(const testjson::Value& dump, const std::string& text) {
  for (const testjson::Value& line : dump["errors"].items)
    if (line.text.find(text) != std::string::npos) return true;
  return false;
}

inline RunResult RunGame(const std::vector<std::string>& args) {
  // The built assets, which the executable finds beside itself; a test binary lives elsewhere.
  setenv("KOBUSHI_ASSETS", KOBUSHI_BINARY_DIR "/app/assets", 0);
  std::ostringstream out;
  std::ostringstream err;
  RunResult r;
  r.status = app::RunGame(args, out, err);
  r.err = err.str();
  return r;
}

}  // namespace apptest
