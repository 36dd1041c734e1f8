#include "engine/clock.hpp"

#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace eng {

// The header keeps no stop time: after Stop() this still answers the time since the last
// Restart(), so callers read it right after stopping.
double Stopwatch::ElapsedSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::string TimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return "00:00:00";
  char text[16];
  if (std::strftime(text, sizeof text, "%H:%M:%S", &local) == 0) return "00:00:00";
  return text;
}

uint64_t MemoryInUse() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0;
  unsigned long long size = 0;
  unsigned long long resident = 0;
  const int got = std::fscanf(f, "%llu %llu", &size, &resident);
  std::fclose(f);
  if (got != 2) return 0;
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return 0;
  return static_cast<uint64_t>(resident) * static_cast<uint64_t>(page);
}

uint64_t PeakMemoryInUse() {
  // The kernel keeps the high-water mark only in the status text, in kB.
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return 0;
  char line[256];
  unsigned long long kb = 0;
  while (std::fgets(line, sizeof line, f) != nullptr)
    if (std::sscanf(line, "VmHWM: %llu kB", &kb) == 1) break;
  std::fclose(f);
  return static_cast<uint64_t>(kb) * 1024u;
}

}  // namespace eng
