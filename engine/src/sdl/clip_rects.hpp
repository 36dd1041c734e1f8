#pragma once
// Clip rectangles for sprites drawn inside or outside mask boxes. The pieces never overlap,
// so a translucent sprite is blended once where boxes overlap.
#include <SDL.h>

#include <vector>

namespace eng::sdl {

// The union of the boxes within bounds.
std::vector<SDL_Rect> InsideOf(const std::vector<SDL_Rect>& boxes, const SDL_Rect& bounds);
// Bounds less every box.
std::vector<SDL_Rect> OutsideOf(const std::vector<SDL_Rect>& boxes, const SDL_Rect& bounds);

}  // namespace eng::sdl
