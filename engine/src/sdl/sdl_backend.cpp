#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <string_view>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/backend.hpp"
#include "engine/engine.hpp"
#include "letterbox.hpp"
#include "mixer_audio.hpp"
#include "renderer.hpp"
#include "screenshot.hpp"
#include "sdl_browser.hpp"
#include "sdl_libraries.hpp"

namespace eng {

namespace {

constexpr int64_t MOUSE_POINTER = -1;
constexpr int DEFAULT_FRAME_RATE = 60;
// How many late frames may run back to back before the pace gives up on catching up.
constexpr Uint64 MAX_CATCH_UP_FRAMES = 3;

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_z: return Key::Z;
    case SDLK_x: return Key::X;
    case SDLK_c: return Key::C;
    case SDLK_r: return Key::R;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN: return Key::Return;
    default: return std::nullopt;
  }
}

enum class Phase { Down, Move, Up };

class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(WindowOptions options) : options_(std::move(options)) {}
  ~SdlBackend() override;

  void Install(Engine& engine) override;
  bool PollEvents(Engine& engine) override;
  void Present(Engine& engine) override;
  bool Screenshot(Engine& engine, const std::string& path) override;
  bool realtime() const override { return true; }
  bool failed() const override { return renderer_ == nullptr; }

 private:
  bool OpenWindow();
  // Keeps the drawable within what the renderer can take (see Limit).
  void FitWindow();
  // The size drawn to: the output's, within the limit.
  SDL_Point DrawSize(int outputWidth, int outputHeight) const;
  void WaitForFrame(int frameRate);
  // The frame's time from the end of its pacing sleep to `done`, for the frame statistics.
  void CountFrame(Engine& engine, Uint64 done);
  void Handle(const SDL_Event& e, Engine& engine, bool& open);
  void Pointer(Engine& engine, Phase phase, int64_t id, float windowX, float windowY);
  void UpdateScreen(ScreenInfo& screen) const;
  // The window's size in SDL's points, the unit of mouse and finger positions.
  SDL_Point WindowPoints() const;

  sdl::SdlLibraries libraries_;
  WindowOptions options_;
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<sdl::Renderer> renderer_;
  // The GL's glFinish when the renderer draws through a GL and the drawing is timed; else null.
  void(APIENTRY* finishGl_)() = nullptr;
  Uint64 nextFrame_ = 0;
  Uint64 frameBegan_ = 0;  // performance counter when the pacing sleep ended
  // World::sceneLoads() at the last presented frame; none presented yet.
  uint64_t sceneShown_ = std::numeric_limits<uint64_t>::max();
  bool focused_ = true;
  SDL_Point limit_{sdl::MAX_OUTPUT_SIDE, sdl::MAX_OUTPUT_SIDE};  // in pixels
};

SdlBackend::~SdlBackend() {
  renderer_.reset();
  if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlBackend::OpenWindow() {
  // Fingers arrive as finger events; SDL's mouse copies of them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogError(std::string("window: no video: ") + SDL_GetError());
    return false;
  }
  video_ = true;
  // Asked for at most the limit; a high-density display may still make more pixels of it,
  // which FitWindow takes back once the renderer says how many.
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::clamp(options_.width, 1, sdl::MAX_OUTPUT_SIDE),
                             std::clamp(options_.height, 1, sdl::MAX_OUTPUT_SIDE),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    LogError(std::string("window: cannot open: ") + SDL_GetError());
    return false;
  }
  // Below one pixel a view unit the buttons and texts grow too small to use.
  SDL_SetWindowMinimumSize(window_, static_cast<int>(sdl::VIEW_WIDTH), static_cast<int>(sdl::VIEW_HEIGHT));
  sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (sdl_ == nullptr) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (sdl_ == nullptr) {
    LogError(std::string("window: no renderer: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdl_, &info) == 0) {
    if (info.max_texture_width > 0) limit_.x = std::min(limit_.x, info.max_texture_width);
    if (info.max_texture_height > 0) limit_.y = std::min(limit_.y, info.max_texture_height);
    if (options_.timeDrawing && info.name != nullptr && std::string_view(info.name).starts_with("opengl"))
      finishGl_ = reinterpret_cast<void(APIENTRY*)()>(SDL_GL_GetProcAddress("glFinish"));
  }
  renderer_ = std::make_unique<sdl::Renderer>(sdl_);
  FitWindow();
  return true;
}

// A window made larger than the drawable a driver can take crashes the driver (a software GL
// at 32767 x 32767) or slows every frame to seconds: the window is held within the limit, by
// its maximum size for the window manager and by a resize back when it gets past it anyway.
void SdlBackend::FitWindow() {
  int pw = 0;
  int ph = 0;
  int ww = 0;
  int wh = 0;
  if (SDL_GetRendererOutputSize(sdl_, &pw, &ph) != 0) return;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (pw <= 0 || ph <= 0 || ww <= 0 || wh <= 0) return;
  // Pixels per point, at least 1.
  const double dx = std::max(1.0, static_cast<double>(pw) / ww);
  const double dy = std::max(1.0, static_cast<double>(ph) / wh);
  const int maxW = std::max(1, static_cast<int>(limit_.x / dx));
  const int maxH = std::max(1, static_cast<int>(limit_.y / dy));
  SDL_SetWindowMaximumSize(window_, maxW, maxH);
  if (pw > limit_.x || ph > limit_.y) SDL_SetWindowSize(window_, std::min(ww, maxW), std::min(wh, maxH));
}

SDL_Point SdlBackend::DrawSize(int outputWidth, int outputHeight) const {
  return SDL_Point{std::clamp(outputWidth, 1, limit_.x), std::clamp(outputHeight, 1, limit_.y)};
}

void SdlBackend::Install(Engine& engine) {
  Services& s = engine.services();
  OpenWindow();
  UpdateScreen(s.screen);
  s.browser = std::make_unique<sdl::SdlBrowser>();
  if (auto audio = sdl::MixerAudio::Open(s.assets)) s.audio = std::move(audio);
}

void SdlBackend::UpdateScreen(ScreenInfo& screen) const {
  if (window_ == nullptr) return;
  int w = 0;
  int h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  const SDL_Point drawn = DrawSize(w, h);
  screen.width = drawn.x;
  screen.height = drawn.y;
  float dpi = 0.0f;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) screen.dpi = dpi;
}

void SdlBackend::WaitForFrame(int frameRate) {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 period = std::max<Uint64>(freq / static_cast<Uint64>(frameRate > 0 ? frameRate : DEFAULT_FRAME_RATE), 1);
  Uint64 now = SDL_GetPerformanceCounter();
  if (nextFrame_ == 0 || now > nextFrame_ + MAX_CATCH_UP_FRAMES * period) nextFrame_ = now;
  // One sleep to the deadline, to the nanosecond rather than SDL_Delay's whole milliseconds,
  // so that no spinning is needed to hit it; another only if the thread woke early.
  while (now < nextFrame_) {
    constexpr Uint64 NS_PER_S = 1'000'000'000;
    std::this_thread::sleep_for(std::chrono::nanoseconds(((nextFrame_ - now) * NS_PER_S + freq - 1) / freq));
    now = SDL_GetPerformanceCounter();
  }
  nextFrame_ += period;
  frameBegan_ = now;
}

void SdlBackend::CountFrame(Engine& engine, Uint64 done) {
  FrameStats& stats = engine.services().frameStats;
  ++stats.framesPresented;
  const uint64_t loads = engine.world().sceneLoads();
  // A scene's first frame builds it and loads its images; only the frames after it count.
  if (loads != sceneShown_) {
    sceneShown_ = loads;
    return;
  }
  const double ms = static_cast<double>(done - frameBegan_) * 1000.0 /
                    static_cast<double>(SDL_GetPerformanceFrequency());
  stats.worstFrameMs = std::max(stats.worstFrameMs, ms);
}

bool SdlBackend::PollEvents(Engine& engine) {
  if (renderer_ == nullptr) return false;  // no window to play in
  WaitForFrame(engine.services().targetFrameRate);
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) Handle(e, engine, open);
  return open;
}

void SdlBackend::Handle(const SDL_Event& e, Engine& engine, bool& open) {
  Services& s = engine.services();
  switch (e.type) {
    case SDL_QUIT: open = false; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat != 0) break;
      if (const auto key = KeyOf(e.key.keysym.sym)) {
        if (e.type == SDL_KEYDOWN) {
          s.keyboard.QueueDown(*key);
        } else {
          s.keyboard.QueueUp(*key);
        }
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      Pointer(engine, e.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, MOUSE_POINTER,
              static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || (e.motion.state & SDL_BUTTON_LMASK) == 0) break;
      Pointer(engine, Phase::Move, MOUSE_POINTER, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_Point size = WindowPoints();
      const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Down : e.type == SDL_FINGERUP ? Phase::Up : Phase::Move;
      Pointer(engine, phase, static_cast<int64_t>(e.tfinger.fingerId), e.tfinger.x * static_cast<float>(size.x),
              e.tfinger.y * static_cast<float>(size.y));
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused_) {
        focused_ = false;
        s.keyboard.ReleaseAll();
        engine.world().NotifyFocus(false);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) {
        focused_ = true;
        engine.world().NotifyFocus(true);
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        if (renderer_ != nullptr) FitWindow();
        UpdateScreen(s.screen);
      }
      break;
    default: break;
  }
}

SDL_Point SdlBackend::WindowPoints() const {
  SDL_Point size{1, 1};
  if (window_ != nullptr) SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

// Window coordinates through the inverse letterbox into view units.
void SdlBackend::Pointer(Engine& engine, Phase phase, int64_t id, float windowX, float windowY) {
  const SDL_Point size = WindowPoints();
  const sdl::Letterbox box = sdl::Letterbox::Fit(static_cast<float>(size.x), static_cast<float>(size.y));
  const float vx = box.ToViewX(windowX);
  const float vy = box.ToViewY(windowY);
  UISystem& ui = engine.services().ui;
  switch (phase) {
    case Phase::Down: ui.PointerDown(engine.world(), id, vx, vy); break;
    case Phase::Move: ui.PointerMove(engine.world(), id, vx, vy); break;
    case Phase::Up: ui.PointerUp(engine.world(), id, vx, vy); break;
  }
}

void SdlBackend::Present(Engine& engine) {
  if (renderer_ == nullptr) return;
  int w = 1;
  int h = 1;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  // Until a resize back has taken, the frame is drawn at the limit and scaled up to the output.
  const SDL_Point drawn = DrawSize(w, h);
  const bool scaled = drawn.x != w || drawn.y != h;
  if (scaled) SDL_RenderSetScale(sdl_, static_cast<float>(w) / drawn.x, static_cast<float>(h) / drawn.y);
  renderer_->Draw(engine.world(), engine.services(), drawn.x, drawn.y);
  if (scaled) SDL_RenderSetScale(sdl_, 1.0f, 1.0f);
  // The frame's work is counted until the GL has drawn it. The swap may then wait up to a whole
  // refresh for the display (vsync), as a pacing sleep does, and that wait is no work of the
  // frame; the copy a software GL makes to the display inside the swap (about 0.6 ms at
  // 1280 x 720) goes uncounted with it. Where no GL is timed the swap is counted.
  if (finishGl_ != nullptr) finishGl_();
  Uint64 done = SDL_GetPerformanceCounter();
  SDL_RenderPresent(sdl_);
  if (finishGl_ == nullptr) done = SDL_GetPerformanceCounter();
  CountFrame(engine, done);
}

// Draws the frame once more into the back buffer and reads it back, so the picture is the
// window's own; without a window it is drawn offscreen.
bool SdlBackend::Screenshot(Engine& engine, const std::string& path) {
  int w = 0;
  int h = 0;
  // An output past the limit is drawn offscreen at the limit instead of read back whole.
  if (renderer_ != nullptr && SDL_GetRendererOutputSize(sdl_, &w, &h) == 0 && w > 0 && h > 0 && w <= limit_.x &&
      h <= limit_.y) {
    renderer_->Draw(engine.world(), engine.services(), w, h);
    if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, sdl::SCREENSHOT_FORMAT)) {
      const bool read =
          SDL_RenderReadPixels(sdl_, nullptr, sdl::SCREENSHOT_FORMAT, surface->pixels, surface->pitch) == 0;
      const bool saved = read && sdl::SavePng(surface, path);
      SDL_FreeSurface(surface);
      if (read) return saved;
    }
  }
  return RenderToPng(engine, path, engine.services().screen.width, engine.services().screen.height);
}

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(const WindowOptions& options) {
#ifdef __GLIBC__
  // Every scene load frees one scene's textures and pixel buffers and allocates the next's, each
  // megabytes. Left to itself the allocator raises the size it maps such blocks from after the
  // first is freed, and later ones land in the heap, whose holes stay resident: a fixed
  // threshold hands every large block back to the system when it goes.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  return std::make_unique<SdlBackend>(options);
}

}  // namespace eng
