#pragma once
#include <memory>
#include <string>

namespace eng {

class Engine;

// A window (SDL2) or nothing (headless) behind one interface.
class Backend {
 public:
  virtual ~Backend() = default;
  // Installs the backend's audio device, browser and screen metrics into the services.
  virtual void Install(Engine& engine) = 0;
  // Feeds the frame's input into the services; false when the user closed the window.
  virtual bool PollEvents(Engine& engine) = 0;
  // Draws the frame (the window) or does nothing (headless).
  virtual void Present(Engine& engine) = 0;
  // Renders the current frame into a PNG; works headless through a software renderer.
  virtual bool Screenshot(Engine& engine, const std::string& path) = 0;
  // The window paces frames at the target rate; headless runs as fast as it can.
  virtual bool realtime() const = 0;
  // The backend could not start (no window); the reason is on the error log.
  virtual bool failed() const { return false; }
};

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title = "Kobushi Box";
  // Waits each frame for a GL to finish drawing, so that the worst frame counts the drawing
  // and not the swap's wait for the display. Only to measure: it stops the GL from drawing
  // one frame while the game steps the next.
  bool timeDrawing = false;
};

std::unique_ptr<Backend> MakeSdlBackend(const WindowOptions& options);
// Headless: no window, no audio device; screen size as given (never zero).
std::unique_ptr<Backend> MakeHeadlessBackend(int screenWidth = 1280, int screenHeight = 720);
// Headless, but each frame is drawn as the window draws it into a software surface, so the
// frame counters fill (tests and benchmarks of drawing).
std::unique_ptr<Backend> MakeOffscreenBackend(int pixelWidth = 640, int pixelHeight = 360);

// Renders the engine's world and UI into a PNG without any window (software renderer).
bool RenderToPng(Engine& engine, const std::string& path, int pixelWidth = 1280, int pixelHeight = 720);

}  // namespace eng
