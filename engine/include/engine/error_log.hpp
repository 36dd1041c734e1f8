#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// Lines to stderr and to a file in the data folder.
class ErrorLog {
 public:
  void SetFile(const std::string& path);  // empty: stderr only
  void Write(const std::string& line);
  const std::vector<std::string>& lines() const { return lines_; }  // kept for tests and the dump
  void Clear();
  void SetQuiet(bool quiet) { quiet_ = quiet; }  // no stderr (tests that expect errors)

 private:
  std::mutex mutex_;
  std::string path_;
  std::vector<std::string> lines_;
  bool quiet_ = false;
};

}  // namespace eng
