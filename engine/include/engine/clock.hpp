#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace eng {

class Stopwatch {
 public:
  void Restart() { start_ = std::chrono::steady_clock::now(); running_ = true; }
  void Stop() { running_ = false; }
  bool running() const { return running_; }
  double ElapsedSeconds() const;
  double ElapsedMilliseconds() const { return ElapsedSeconds() * 1000.0; }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool running_ = false;
};

// "HH:MM:SS" local time.
std::string TimeOfDay();

struct ScreenInfo {
  int width = 1280;   // pixels
  int height = 720;
  float dpi = 96.0f;
};

// Resident memory of this process in bytes (0 when unknown).
uint64_t MemoryInUse();
// The most resident memory this process has held, in bytes (0 when unknown).
uint64_t PeakMemoryInUse();

}  // namespace eng
