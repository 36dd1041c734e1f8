#include <algorithm>

#include "engine/backend.hpp"
#include "engine/engine.hpp"

namespace eng {

namespace {

// Tests, benchmarks and scripted runs: the services keep their recording stand-ins.
class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

  void Install(Engine& engine) override {
    engine.services().screen.width = width_;
    engine.services().screen.height = height_;
  }
  bool PollEvents(Engine& /*engine*/) override { return true; }
  void Present(Engine& /*engine*/) override {}
  bool Screenshot(Engine& engine, const std::string& path) override {
    return RenderToPng(engine, path, width_, height_);
  }
  bool realtime() const override { return false; }

 private:
  int width_;
  int height_;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(int screenWidth, int screenHeight) {
  return std::make_unique<HeadlessBackend>(screenWidth, screenHeight);
}

}  // namespace eng
