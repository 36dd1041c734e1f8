#pragma once
// Counters the window and the frame loop keep about themselves, read by the benchmark run
// (`--stats FILE`). Nothing in the game's behaviour depends on them.
#include <cstdint>

namespace eng {

struct FrameStats {
  // Frames presented to a window (headless: 0).
  std::uint64_t framesPresented = 0;
  // Draw submissions (copies, geometry batches, fills) of the last presented frame, and the
  // most any presented frame took.
  std::uint32_t drawCallsLastFrame = 0;
  std::uint32_t drawCallsMax = 0;
  // Bytes of live textures (width x height x 4) now, and the most at any time.
  std::uint64_t textureBytes = 0;
  std::uint64_t textureBytesPeak = 0;
  // Most texture bytes alive while one scene was shown, over every scene of the run.
  std::uint64_t textureBytesPerSceneMax = 0;
  // The last scene's load until its first presented frame, in milliseconds.
  double sceneStartMs = 0.0;
  // The longest frame (poll, step, draw and present, without the pacing sleep; where a GL
  // draws and the window times it, until it has drawn, without the swap: its wait for the
  // display's refresh and a software GL's copy to the display) after a scene's first presented
  // frame, in milliseconds.
  double worstFrameMs = 0.0;
  // Images decoded after a scene's first presented frame (each one is a stall while playing).
  std::uint32_t lateImageLoads = 0;
};

}  // namespace eng
