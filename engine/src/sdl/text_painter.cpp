/*
 * Draws multi-line text as textured quads, one cached texture for each distinct line and pixel
 * size. Draw splits the text, gets each line from RenderLine, which rasterises it on first use
 * with a font from Font, and adds a quad to the caller's batch. Lines and fonts are stamped with
 * the current frame number when used, and EndFrame, called once a frame after the drawing, drops
 * stale ones by that stamp.
 */
#include "text_painter.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/font.hpp"
#include "engine/services.hpp"
#include "sdl_libraries.hpp"

namespace eng::sdl {

namespace {

// A line not drawn for this many frames (one second) gives its texture back.
constexpr uint64_t LINE_KEEP_FRAMES = 60;
constexpr size_t MAX_FONTS = 8;

// Removes the entries not used in `frame` when there are more than `limit`.
template <class Map, class Free>
void Evict(Map& map, size_t limit, uint64_t frame, Free free) {
  // The limit only triggers the clearing: with nine entries, six of them used this frame, the
  // other three all go; with all nine used, none does.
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

// Needs the SDL renderer and the font library still running, since it destroys textures and closes
// fonts.
TextPainter::~TextPainter() {
  ReleaseAll();
  for (auto& [size, entry] : fonts_) TTF_CloseFont(entry.font);
}

void TextPainter::Free(Line& line) {
  if (line.texture == nullptr) return;
  SDL_DestroyTexture(line.texture);
  line.texture = nullptr;
  // Takes back what RenderLine added, four bytes a pixel, so a line's width and height must not
  // change while it has a texture.
  bytes_ -= static_cast<uint64_t>(line.width) * static_cast<uint64_t>(line.height) * 4;
}

void TextPainter::ReleaseAll() {
  for (auto& [key, line] : lines_) Free(line);
  lines_.clear();
}

// While the font library is not ready nothing is marked as failed, so a later call looks again.
void TextPainter::FindFontFile() {
  // Looked up once: each size opens the same file.
  if (fontFailed_ || !fontFile_.empty() || !SdlLibraries::fontsReady()) return;
  fontFile_ = GameFontFile();
  fontFailed_ = fontFile_.empty();  // GameFontFile said why
}

TTF_Font* TextPainter::Font(int pixelSize) {
  FindFontFile();
  if (fontFailed_ || !SdlLibraries::fontsReady()) return nullptr;
  auto it = fonts_.find(pixelSize);
  if (it == fonts_.end()) {
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (font == nullptr) {
      // One failed open stops texts of every size, including sizes already open, and so the error
      // is logged once rather than each frame.
      fontFailed_ = true;
      LogError("text: cannot open the font " + fontFile_ + ", texts are not drawn: " + TTF_GetError());
      return nullptr;
    }
    it = fonts_.emplace(pixelSize, FontEntry{font, 0}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.font;
}

const TextPainter::Line* TextPainter::RenderLine(std::string_view line, int pixelSize) {
  // The lookup works on the view; a string is built only on a miss, because SDL_ttf needs a
  // terminated one.
  auto it = lines_.find(LineLookup{pixelSize, line});
  if (it == lines_.end()) {
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) return nullptr;
    Line made;
    const std::string text(line);
    // Rendered in white, so the quad's vertex colours can tint it and one texture serves every
    // colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface != nullptr) {
      made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      made.width = surface->w;
      made.height = surface->h;
      SDL_FreeSurface(surface);
    }
    // A line that cannot be drawn is remembered too, so it is not tried every frame.
    if (made.texture != nullptr) {
      SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
      bytes_ += static_cast<uint64_t>(made.width) * static_cast<uint64_t>(made.height) * 4;
    }
    it = lines_.emplace(LineKey{pixelSize, text}, made).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture != nullptr ? &it->second : nullptr;
}

void TextPainter::Draw(GeometryBatch& batch, const SDL_Rect& clip, const std::string& text, int pixelSize,
                       Color color, TextAlign align, float lineSpacing, const SDL_FRect& box) {
  if (text.empty() || color.a == 0) return;
  // Fetched even when every line is cached: the metrics below need it, and the stamp keeps
  // EndFrame from closing a font in use.
  TTF_Font* font = Font(pixelSize);
  if (font == nullptr) return;
  const auto count = static_cast<float>(std::count(text.begin(), text.end(), '\n'));
  const float step = static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing;
  // The last line takes the font height and each line break adds one step. With height 20, step 24
  // and two breaks the block is 68 high, so in a box 100 high it starts 16 below the top.
  const float blockHeight = static_cast<float>(TTF_FontHeight(font)) + step * count;
  float y = box.y + (box.h - blockHeight) * 0.5f;
  const SDL_Color tint{color.r, color.g, color.b, color.a};
  const std::string_view all(text);
  for (size_t start = 0; start <= all.size();) {
    // With no further line break, find returns npos and the end is clamped to the text's size;
    // start then passes the size and the loop ends.
    const size_t end = std::min(all.find('\n', start), all.size());
    const std::string_view lineText = all.substr(start, end - start);
    start = end + 1;
    if (const Line* line = lineText.empty() ? nullptr : RenderLine(lineText, pixelSize)) {
      const float w = static_cast<float>(line->width);
      float x = box.x;
      if (align == TextAlign::Center) x = box.x + (box.w - w) * 0.5f;
      if (align == TextAlign::Right) x = box.x + box.w - w;
      // Whole pixels keep the glyphs sharp.
      const auto left = static_cast<float>(std::lround(x));
      const auto top = static_cast<float>(std::lround(y));
      const float right = left + w;
      const float bottom = top + static_cast<float>(line->height);
      const SDL_Vertex corners[4] = {{{left, top}, tint, {0.0f, 0.0f}},
                                     {{right, top}, tint, {1.0f, 0.0f}},
                                     {{right, bottom}, tint, {1.0f, 1.0f}},
                                     {{left, bottom}, tint, {0.0f, 1.0f}}};
      batch.Quad(line->texture, clip, corners);
    }
    // Empty lines and lines that could not be rendered still take up their step.
    y += step;
  }
}

void TextPainter::EndFrame() {
  // No line can be old enough before this, so the scan is skipped.
  if (frame_ > LINE_KEEP_FRAMES) {
    for (auto it = lines_.begin(); it != lines_.end();) {
      // A line last drawn in frame 100 survives the end of frame 160 and goes at the end of frame
      // 161.
      if (it->second.lastUsed + LINE_KEEP_FRAMES < frame_) {
        Free(it->second);
        it = lines_.erase(it);
      } else {
        ++it;
      }
    }
  }
  Evict(fonts_, MAX_FONTS, frame_, [](FontEntry& f) { TTF_CloseFont(f.font); });
  ++frame_;
}

}  // namespace eng::sdl
