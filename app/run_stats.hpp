#pragma once
// What `--stats FILE` writes when the run ends, for the benchmark command: every frame
// counter of the window and the frame loop, and the process's peak resident memory.
#include <cstdint>
#include <string>

#include "engine/frame_stats.hpp"

namespace app {

std::string MakeStats(const eng::FrameStats& stats, uint64_t peakResidentBytes);

}  // namespace app
