#pragma once
#include <SDL.h>

#include <string>

namespace eng::sdl {

// The largest drawable side the game draws to. Beyond it a software GL driver takes seconds a
// frame or fails outright, and no display shows more.
constexpr int MAX_OUTPUT_SIDE = 8192;

// Screenshots carry no alpha: a window's back buffer may leave it undefined.
constexpr Uint32 SCREENSHOT_FORMAT = SDL_PIXELFORMAT_RGB888;

// Writes the surface as a PNG; false, with an error-log line, when it cannot.
bool SavePng(SDL_Surface* surface, const std::string& path);

}  // namespace eng::sdl
