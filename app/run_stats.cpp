/*
 * Writes a run's frame counters and its peak memory as one JSON object, with the memory figure
 * passed in beside the counters.
 */
#include "app/run_stats.hpp"

#include "engine/json.hpp"

namespace app {

// Takes the peak in bytes and writes whole kB, dropping the remainder: 2047 bytes become 1. The
// returned text ends in a newline.
std::string MakeStats(const eng::FrameStats& stats, uint64_t peakResidentBytes) {
  eng::JsonWriter j;
  j.BeginObject();
  j.Field("framesPresented", stats.framesPresented);
  j.Field("drawCallsLastFrame", static_cast<uint64_t>(stats.drawCallsLastFrame));
  j.Field("drawCallsMax", static_cast<uint64_t>(stats.drawCallsMax));
  j.Field("textureBytes", stats.textureBytes);
  j.Field("textureBytesPeak", stats.textureBytesPeak);
  j.Field("textureBytesPerSceneMax", stats.textureBytesPerSceneMax);
  j.Field("sceneStartMs", stats.sceneStartMs);
  j.Field("worstFrameMs", stats.worstFrameMs);
  j.Field("lateImageLoads", static_cast<uint64_t>(stats.lateImageLoads));
  // kB, as the kernel counts it: the figure /usr/bin/time calls maximum resident set size.
  j.Field("peakResidentKB", peakResidentBytes / 1024u);
  j.EndObject();
  return j.str() + "\n";
}

}  // namespace app
