#include "engine/error_log.hpp"

#include <cstdio>

#include "engine/clock.hpp"

namespace eng {

namespace {
// Enough for the debug dump and for tests; older lines are dropped first.
constexpr size_t MAX_KEPT_LINES = 1000;
}  // namespace

void ErrorLog::SetFile(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  path_ = path;
}

void ErrorLog::Write(const std::string& line) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (lines_.size() >= MAX_KEPT_LINES) lines_.erase(lines_.begin());
  lines_.push_back(line);
  if (!quiet_) std::fprintf(stderr, "kobushi: %s\n", line.c_str());
  if (!path_.empty()) {
    if (std::FILE* f = std::fopen(path_.c_str(), "a")) {
      std::fprintf(f, "%s %s\n", TimeOfDay().c_str(), line.c_str());
      std::fclose(f);
    }
  }
}

void ErrorLog::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.clear();
}

}  // namespace eng
