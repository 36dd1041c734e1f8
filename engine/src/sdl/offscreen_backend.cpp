#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/backend.hpp"
#include "engine/engine.hpp"
#include "renderer.hpp"
#include "screenshot.hpp"
#include "sdl_libraries.hpp"

namespace eng {

namespace {

// Headless input and pacing, but every frame drawn the way the window draws it, into a surface
// of its own: tests and benchmarks read the window's frame counters without a display.
class OffscreenBackend final : public Backend {
 public:
  OffscreenBackend(int width, int height)
      : width_(std::clamp(width, 1, sdl::MAX_OUTPUT_SIDE)), height_(std::clamp(height, 1, sdl::MAX_OUTPUT_SIDE)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, sdl::SCREENSHOT_FORMAT);
    if (surface_ != nullptr) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (sdl_ == nullptr) {
      LogError(std::string("offscreen: no software renderer: ") + SDL_GetError());
      return;
    }
    renderer_ = std::make_unique<sdl::Renderer>(sdl_);
  }
  ~OffscreenBackend() override {
    renderer_.reset();
    if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  OffscreenBackend(const OffscreenBackend&) = delete;
  OffscreenBackend& operator=(const OffscreenBackend&) = delete;

  void Install(Engine& engine) override {
    engine.services().screen.width = width_;
    engine.services().screen.height = height_;
  }
  bool PollEvents(Engine& /*engine*/) override { return true; }
  void Present(Engine& engine) override {
    if (renderer_ == nullptr) return;
    renderer_->Draw(engine.world(), engine.services(), width_, height_);
  }
  // The picture this backend draws, from the images it prepared for the scene as a window does.
  bool Screenshot(Engine& engine, const std::string& path) override {
    if (renderer_ == nullptr) return false;
    renderer_->Draw(engine.world(), engine.services(), width_, height_);
    SDL_RenderFlush(sdl_);
    return sdl::SavePng(surface_, path);
  }
  bool realtime() const override { return false; }
  bool failed() const override { return renderer_ == nullptr; }

 private:
  sdl::SdlLibraries libraries_;
  int width_;
  int height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<sdl::Renderer> renderer_;
};

}  // namespace

std::unique_ptr<Backend> MakeOffscreenBackend(int pixelWidth, int pixelHeight) {
  return std::make_unique<OffscreenBackend>(pixelWidth, pixelHeight);
}

}  // namespace eng
