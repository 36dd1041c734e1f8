#include "text_painter.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/font.hpp"
#include "engine/services.hpp"
#include "sdl_libraries.hpp"

namespace eng::sdl {

namespace {

constexpr size_t MAX_LINES = 256;
constexpr size_t MAX_FONTS = 8;

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// Removes the entries not used in `frame` when there are more than `limit`.
template <class Map, class Free>
void Evict(Map& map, size_t limit, uint64_t frame, Free free) {
  if (map.size() <= limit) return;
  for (auto it = map.begin(); it != map.end();) {
    if (it->second.lastUsed < frame) {
      free(it->second);
      it = map.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

TextPainter::~TextPainter() {
  for (auto& [key, line] : lines_)
    if (line.texture != nullptr) SDL_DestroyTexture(line.texture);
  for (auto& [size, entry] : fonts_) TTF_CloseFont(entry.font);
}

TTF_Font* TextPainter::Font(int pixelSize) {
  if (fontFailed_ || !SdlLibraries::fontsReady()) return nullptr;
  auto it = fonts_.find(pixelSize);
  if (it == fonts_.end()) {
    // Looked up once: each size opens the same file.
    if (fontFile_.empty()) fontFile_ = GameFontFile();
    if (fontFile_.empty()) {
      fontFailed_ = true;  // GameFontFile said why
      return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (font == nullptr) {
      fontFailed_ = true;
      LogError("text: cannot open the font " + fontFile_ + ", texts are not drawn: " + TTF_GetError());
      return nullptr;
    }
    it = fonts_.emplace(pixelSize, FontEntry{font, 0}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.font;
}

const TextPainter::Line* TextPainter::RenderLine(const std::string& line, int pixelSize) {
  auto key = std::make_pair(pixelSize, line);
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) return nullptr;
    Line made;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface != nullptr) {
      made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      made.width = surface->w;
      made.height = surface->h;
      SDL_FreeSurface(surface);
    }
    // A line that cannot be drawn is remembered too, so it is not tried every frame.
    if (made.texture != nullptr) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    it = lines_.emplace(std::move(key), made).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture != nullptr ? &it->second : nullptr;
}

void TextPainter::Draw(const std::string& text, int pixelSize, Color color, TextAlign align, float lineSpacing,
                       const SDL_FRect& box) {
  if (text.empty() || color.a == 0) return;
  TTF_Font* font = Font(pixelSize);
  if (font == nullptr) return;
  const std::vector<std::string> lines = SplitLines(text);
  const float step = static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing;
  const float blockHeight = static_cast<float>(TTF_FontHeight(font)) + step * static_cast<float>(lines.size() - 1);
  float y = box.y + (box.h - blockHeight) * 0.5f;
  for (const std::string& lineText : lines) {
    if (const Line* line = lineText.empty() ? nullptr : RenderLine(lineText, pixelSize)) {
      const float w = static_cast<float>(line->width);
      float x = box.x;
      if (align == TextAlign::Center) x = box.x + (box.w - w) * 0.5f;
      if (align == TextAlign::Right) x = box.x + box.w - w;
      // Whole pixels keep the glyphs sharp.
      const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), line->width, line->height};
      SDL_SetTextureColorMod(line->texture, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(line->texture, color.a);
      SDL_RenderCopy(renderer_, line->texture, nullptr, &dst);
    }
    y += step;
  }
}

void TextPainter::EndFrame() {
  Evict(lines_, MAX_LINES, frame_, [](Line& l) {
    if (l.texture != nullptr) SDL_DestroyTexture(l.texture);
  });
  Evict(fonts_, MAX_FONTS, frame_, [](FontEntry& f) { TTF_CloseFont(f.font); });
  ++frame_;
}

}  // namespace eng::sdl
