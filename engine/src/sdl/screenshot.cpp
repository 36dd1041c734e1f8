#include "screenshot.hpp"

#include <SDL_image.h>

#include <algorithm>

#include "engine/backend.hpp"
#include "engine/engine.hpp"
#include "renderer.hpp"
#include "sdl_libraries.hpp"

namespace eng {

namespace sdl {

bool SavePng(SDL_Surface* surface, const std::string& path) {
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    LogError("screenshot: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace sdl

bool RenderToPng(Engine& engine, const std::string& path, int pixelWidth, int pixelHeight) {
  const int w = std::max(pixelWidth, 1);
  const int h = std::max(pixelHeight, 1);
  sdl::SdlLibraries libraries;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, sdl::SCREENSHOT_FORMAT);
  if (surface == nullptr) {
    LogError("screenshot: no " + std::to_string(w) + "x" + std::to_string(h) + " image: " + SDL_GetError());
    return false;
  }
  bool saved = false;
  if (SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface)) {
    {
      sdl::Renderer renderer(software);
      renderer.Draw(engine.world(), engine.services(), w, h);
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
