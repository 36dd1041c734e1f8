#pragma once
// Draws UI texts with the game's font. Lines are rendered once in white and tinted when
// drawn, so a fading or blinking text does not fill the cache with copies.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/color.hpp"
#include "engine/ui.hpp"

namespace eng::sdl {

class TextPainter {
 public:
  explicit TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // Draws the lines of `text` ("\n" breaks) centred vertically in `box` (pixels).
  void Draw(const std::string& text, int pixelSize, Color color, TextAlign align, float lineSpacing,
            const SDL_FRect& box);
  // Drops what was not drawn in this frame once the caches grow large.
  void EndFrame();

 private:
  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    uint64_t lastUsed = 0;
  };
  struct FontEntry {
    TTF_Font* font = nullptr;
    uint64_t lastUsed = 0;
  };

  TTF_Font* Font(int pixelSize);
  const Line* RenderLine(const std::string& line, int pixelSize);

  SDL_Renderer* renderer_;
  std::map<int, FontEntry> fonts_;
  std::map<std::pair<int, std::string>, Line> lines_;
  uint64_t frame_ = 1;
  std::string fontFile_;
  bool fontFailed_ = false;
};

}  // namespace eng::sdl
