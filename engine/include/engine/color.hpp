#pragma once
#include <cstdint>

namespace eng {

// 8-bit RGBA, the form every colour in the game is given in.
struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
  bool operator==(const Color&) const = default;
  static constexpr Color White() { return {255, 255, 255, 255}; }
  static constexpr Color Clear() { return {255, 255, 255, 0}; }
};

}  // namespace eng
