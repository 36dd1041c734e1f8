/*
 * Opens a link through SDL and reports whether SDL accepted it.
 */
#include "sdl_browser.hpp"

#include <SDL.h>

namespace eng::sdl {

bool SdlBrowser::OpenChecked(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace eng::sdl
