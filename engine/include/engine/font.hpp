#pragma once
// The game's font, found by family name through fontconfig rather than at a fixed path, so that
// it is found wherever the system keeps its fonts.
#include <string>

namespace eng {

// The family of every text in the game: Japanese and Latin glyphs (Debian's fonts-vlgothic).
inline constexpr const char* GAME_FONT_FAMILY = "VL Gothic";

struct FontMatch {
  std::string file;    // empty: no font at all
  std::string family;  // of the file found; another one when the family asked for is missing
};

// The installed font fontconfig matches best to `family`, with Japanese glyphs.
FontMatch FindFont(const std::string& family);

// KOBUSHI_FONT when set, else the file for GAME_FONT_FAMILY; logs a stand-in family, and returns
// empty after logging when fontconfig knows no font at all.
std::string GameFontFile();

}  // namespace eng
