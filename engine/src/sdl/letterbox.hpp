#pragma once
// The 640 x 360 view fitted into an output of any size: centred, scaled evenly, with black
// bars on the long side. View units have (0, 0) at the centre and y up; pixels have y down.
#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng::sdl {

constexpr float VIEW_WIDTH = 640.0f;
constexpr float VIEW_HEIGHT = 360.0f;

struct Letterbox {
  float scale = 1.0f;  // pixels per view unit
  float left = 0.0f;
  float top = 0.0f;

  static Letterbox Fit(float outputWidth, float outputHeight) {
    const float w = std::max(outputWidth, 1.0f);
    const float h = std::max(outputHeight, 1.0f);
    Letterbox box;
    box.scale = std::min(w / VIEW_WIDTH, h / VIEW_HEIGHT);
    box.left = (w - VIEW_WIDTH * box.scale) * 0.5f;
    box.top = (h - VIEW_HEIGHT * box.scale) * 0.5f;
    return box;
  }

  float ToPixelX(float vx) const { return left + (vx + VIEW_WIDTH * 0.5f) * scale; }
  float ToPixelY(float vy) const { return top + (VIEW_HEIGHT * 0.5f - vy) * scale; }
  float ToViewX(float px) const { return (px - left) / scale - VIEW_WIDTH * 0.5f; }
  float ToViewY(float py) const { return VIEW_HEIGHT * 0.5f - (py - top) / scale; }

  // The view's area in whole pixels.
  SDL_Rect PixelRect() const {
    const int x0 = static_cast<int>(std::lround(left));
    const int y0 = static_cast<int>(std::lround(top));
    const int x1 = static_cast<int>(std::lround(left + VIEW_WIDTH * scale));
    const int y1 = static_cast<int>(std::lround(top + VIEW_HEIGHT * scale));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
  }
};

}  // namespace eng::sdl
