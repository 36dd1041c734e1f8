#pragma once
// Draws UI texts with the game's font. Lines are rendered once in white and tinted by their
// vertex colour when drawn, so a fading or blinking text does not fill the cache with copies;
// a line not drawn for a while gives its texture back.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "geometry_batch.hpp"
#include "engine/color.hpp"
#include "engine/ui.hpp"

namespace eng::sdl {

class TextPainter {
 public:
  explicit TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // Adds the lines of `text` ("\n" breaks) centred vertically in `box` (pixels) to `batch`.
  void Draw(GeometryBatch& batch, const SDL_Rect& clip, const std::string& text, int pixelSize, Color color,
            TextAlign align, float lineSpacing, const SDL_FRect& box);
  // Drops the lines not drawn for a while, and fonts once there are many.
  void EndFrame();
  // Drops every line (a scene load: the next scene draws its own).
  void ReleaseAll();
  // Finds the font file now rather than at the first text: the lookup reads the system's
  // whole font configuration, several milliseconds that would otherwise land in a frame.
  void FindFontFile();
  // Bytes of the line textures (width x height x 4).
  uint64_t bytes() const { return bytes_; }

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

  // Lines by pixel size then text; looked up by a view of the text without copying it.
  struct LineKey {
    int size;
    std::string text;
  };
  struct LineLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::make_tuple(a.size, std::string_view(a.text)) < std::make_tuple(b.size, std::string_view(b.text));
    }
  };
  struct LineLookup {
    int size;
    std::string_view text;
  };

  TTF_Font* Font(int pixelSize);
  const Line* RenderLine(std::string_view line, int pixelSize);
  void Free(Line& line);

  SDL_Renderer* renderer_;
  std::map<int, FontEntry> fonts_;
  std::map<LineKey, Line, LineLess> lines_;
  uint64_t bytes_ = 0;
  uint64_t frame_ = 1;
  std::string fontFile_;
  bool fontFailed_ = false;
};

}  // namespace eng::sdl
