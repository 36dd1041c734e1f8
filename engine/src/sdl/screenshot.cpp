/*
 * Draws the engine's world into a memory surface with SDL's software renderer and writes it out as
 * a PNG, so no window is needed. RenderToPng sets up the surface and renderer and passes the
 * finished pixels to SavePng, which takes a surface from other callers too. Both answer a failure
 * with an error-log line and false.
 */
#include "screenshot.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "engine/backend.hpp"
#include "engine/engine.hpp"
#include "renderer.hpp"
#include "sdl_libraries.hpp"

namespace eng {

namespace sdl {

bool SavePng(SDL_Surface* surface, const std::string& path) {
  SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
  if (out == nullptr) {
    LogError("screenshot: cannot write " + path + ": " + SDL_GetError());
    return false;
  }
  // IMG_SavePNG closes the file itself and drops what the close says; a full disk often shows
  // only then, when the buffer is flushed.
  const bool encoded = IMG_SavePNG_RW(surface, out, 0) == 0;
  // Copied before the close, which may replace SDL's current error message.
  const std::string why = encoded ? "" : IMG_GetError();
  const bool closed = SDL_RWclose(out) == 0;
  if (!encoded || !closed) {
    LogError("screenshot: cannot write " + path + ": " + (encoded ? std::string(SDL_GetError()) : why));
    return false;
  }
  return true;
}

}  // namespace sdl

bool RenderToPng(Engine& engine, const std::string& path, int pixelWidth, int pixelHeight) {
  // Sizes are forced into range, not refused: 0 becomes 1 and 10000 becomes 8192.
  const int w = std::clamp(pixelWidth, 1, sdl::MAX_OUTPUT_SIDE);
  const int h = std::clamp(pixelHeight, 1, sdl::MAX_OUTPUT_SIDE);
  sdl::SdlLibraries libraries;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, sdl::SCREENSHOT_FORMAT);
  if (surface == nullptr) {
    LogError("screenshot: no " + std::to_string(w) + "x" + std::to_string(h) + " image: " + SDL_GetError());
    return false;
  }
  bool saved = false;
  if (SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface)) {
    {
      // The inner block ends the drawer, and with it its textures, while the SDL renderer they
      // belong to still exists.
      sdl::Renderer renderer(software, sdl::Renderer::Role::Offscreen);
      renderer.Draw(engine.world(), engine.services(), w, h);
      // Queued drawing must reach the surface's pixels before they are saved.
      SDL_RenderFlush(software);
    }
    SDL_DestroyRenderer(software);
    saved = sdl::SavePng(surface, path);
  } else {
    LogError(std::string("screenshot: no software renderer: ") + SDL_GetError());
  }
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace eng
