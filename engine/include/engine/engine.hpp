#pragma once
// The frame loop: one fixed step of 1/60 s per frame, the same on every backend.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/backend.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"

namespace eng {

class Engine {
 public:
  explicit Engine(std::unique_ptr<Backend> backend);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Order of one frame: backend input, then `beforeStep` (scripted input), keyboard edges,
  // queued main-thread work (advert events), the advertising client's tick, the world's
  // step, audio frame, drawing.
  // Returns false when the window was closed.
  bool RunFrame();
  // Runs until the window closes, `quit()` is asked, or maxFrames frames (0: no limit).
  void Run(uint64_t maxFrames = 0);
  void Quit() { quit_ = true; }

  World& world() { return world_; }
  Services& services() { return services_; }
  Backend& backend() { return *backend_; }

  // Called at the start of every frame, before its steps, with the frame number.
  std::function<void(uint64_t frame)> beforeStep;

 private:
  Services services_;  // first: the world's components may use services while dying
  World world_;
  std::unique_ptr<Backend> backend_;
  bool quit_ = false;
};

}  // namespace eng
