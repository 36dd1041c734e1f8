/*
 * Counts the live holders, so that the first starts SDL, SDL_image and SDL_ttf and the last stops
 * them.
 */
#include "sdl_libraries.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/services.hpp"

namespace eng::sdl {

namespace {
int g_holders = 0;
bool g_fonts = false;
}  // namespace

SdlLibraries::SdlLibraries() {
  if (g_holders++ > 0) return;
  if (SDL_Init(0) != 0) LogError(std::string("sdl: could not start: ") + SDL_GetError());
  IMG_Init(IMG_INIT_PNG);
  g_fonts = TTF_Init() == 0;
  if (!g_fonts) LogError(std::string("text: no font library, texts are not drawn: ") + TTF_GetError());
}

SdlLibraries::~SdlLibraries() {
  if (--g_holders > 0) return;
  // TTF_Quit is paired only with a TTF_Init that succeeded.
  if (g_fonts) TTF_Quit();
  g_fonts = false;
  IMG_Quit();
  // Shuts down all of SDL, so windows and renderers must be gone before the last holder.
  SDL_Quit();
}

bool SdlLibraries::fontsReady() { return g_fonts; }

}  // namespace eng::sdl
