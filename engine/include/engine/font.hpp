#pragma once
// The game's font, found by family name and weight through fontconfig rather than at a fixed
// path, so that it is found wherever the system keeps its fonts.
#include <string>

namespace eng {

// The family of every text in the game, Japanese and Latin alike (Debian's fonts-mplus): a heavy,
// rounded-cornered sans whose strokes hold their own beside the chunky lettering of the art, and
// whose counters stay open at the smallest sizes the window allows.
inline constexpr const char* GAME_FONT_FAMILY = "M PLUS 1";
// fontconfig's extra bold; the family's black fills in its small kana.
inline constexpr int GAME_FONT_WEIGHT = 205;
inline constexpr int REGULAR_FONT_WEIGHT = 80;

struct FontMatch {
  std::string file;    // empty: no font at all
  std::string family;  // of the file found; another one when the family asked for is missing
  int weight = 0;      // of the file found, on fontconfig's scale
};

// The installed font fontconfig matches best to `family` at `weight`, with Japanese glyphs.
FontMatch FindFont(const std::string& family, int weight = REGULAR_FONT_WEIGHT);

// KOBUSHI_FONT when set, else the file for GAME_FONT_FAMILY at GAME_FONT_WEIGHT; logs a stand-in
// family, and returns empty after logging when fontconfig knows no font at all.
std::string GameFontFile();

}  // namespace eng
