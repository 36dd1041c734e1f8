/*
 * Picks the font file for the game's texts, asking fontconfig for a family and weight with
 * Japanese coverage unless the KOBUSHI_FONT environment variable names a file. FindFont() reports
 * the font it really got, and GameFontFile() compares that with the wanted family to log a
 * substitute or a missing font. An empty file name means that no font was found.
 */
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <cstdlib>

#include "engine/services.hpp"
#include "engine/font.hpp"

namespace eng {

namespace {

// Returns a copy because the string belongs to the pattern and dies with it. An index past the
// last value gives "", which ends the loop in HasFamily().
std::string StringOf(FcPattern* pattern, const char* object, int index) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch || value == nullptr) return "";
  return reinterpret_cast<const char*>(value);
}

// A font lists its family under several names ("M PLUS 1", "M PLUS 1 ExtraBold").
bool HasFamily(FcPattern* font, const std::string& family) {
  for (int i = 0;; ++i) {
    const std::string name = StringOf(font, FC_FAMILY, i);
    if (name.empty()) return false;
    if (strcasecmp(name.c_str(), family.c_str()) == 0) return true;
  }
}

}  // namespace

FontMatch FindFont(const std::string& family, int weight) {
  FontMatch found;
  // A configuration of our own, gone when done: fontconfig's shared one would live until exit.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return found;
  FcPattern* pattern = FcPatternCreate();
  FcLangSet* japanese = FcLangSetCreate();
  if (pattern != nullptr && japanese != nullptr) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcLangSetAdd(japanese, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddLangSet(pattern, FC_LANG, japanese);
    // Fontconfig expects both substitutions before a match: the configured rules first, then
    // defaults for whatever is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // The match is the closest font, not necessarily the requested family, so a result alone does
    // not prove that the family is installed.
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      found.file = StringOf(match, FC_FILE, 0);
      // Reporting the requested spelling when any of the font's names fits lets GameFontFile()
      // compare exactly, even if the font lists another name first.
      found.family = HasFamily(match, family) ? family : StringOf(match, FC_FAMILY, 0);
      if (FcPatternGetInteger(match, FC_WEIGHT, 0, &found.weight) != FcResultMatch) found.weight = 0;
      FcPatternDestroy(match);
    }
  }
  if (japanese != nullptr) FcLangSetDestroy(japanese);
  if (pattern != nullptr) FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}

std::string GameFontFile() {
  // A variable that is set but empty counts as unset; any other value is returned without checking
  // that the file exists.
  if (const char* env = std::getenv("KOBUSHI_FONT"); env != nullptr && env[0] != '\0') return env;
  const FontMatch match = FindFont(GAME_FONT_FAMILY, GAME_FONT_WEIGHT);
  if (match.file.empty()) {
    LogError(std::string("text: fontconfig knows no font for \"") + GAME_FONT_FAMILY +
             "\" (install fonts-mplus, or set KOBUSHI_FONT to a font file); texts are not drawn");
  } else if (match.family != GAME_FONT_FAMILY) {
    LogError(std::string("text: the font \"") + GAME_FONT_FAMILY + "\" is not installed, drawing texts in \"" +
             match.family + "\" (" + match.file + ")");
  }
  return match.file;
}

}  // namespace eng
