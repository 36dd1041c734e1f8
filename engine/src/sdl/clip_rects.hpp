#pragma once
// Clip rectangles for sprites drawn inside or outside mask boxes. The pieces never overlap,
// so a translucent sprite is blended once where boxes overlap.
#include <SDL.h>

#include <vector>

namespace eng::sdl {

// Keeps its buffers between calls: masked sprites are cut again every frame. An answer holds
// until the next call.
class ClipCutter {
 public:
  // The union of the boxes within bounds.
  const std::vector<SDL_Rect>& InsideOf(const std::vector<SDL_Rect>& boxes, const SDL_Rect& bounds);
  // Bounds less every box.
  const std::vector<SDL_Rect>& OutsideOf(const std::vector<SDL_Rect>& boxes, const SDL_Rect& bounds);

 private:
  // `from` less the holes, into pieces_.
  void Subtract(const SDL_Rect& from, const SDL_Rect* holes, size_t count);

  std::vector<SDL_Rect> out_;
  std::vector<SDL_Rect> pieces_;
  std::vector<SDL_Rect> next_;
};

}  // namespace eng::sdl
