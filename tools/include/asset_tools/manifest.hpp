#pragma once
// The lists an artist edits and the manifest the game reads.
//
// Sprite list, one set index a line:   SET INDEX IMAGE WIDTH HEIGHT
//   IMAGE names images/IMAGE.svg; WIDTH and HEIGHT are its size in world units. One image may
//   stand at several indexes and in several sets, always with the same size; an index no line
//   names is a gap.
// Clip list, one clip a line:          NAME SOURCE
//   SOURCE is a .sfx recipe or a .score, relative to the list; it renders to SOURCE's path
//   with the extension .wav.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace atools {

struct ImageEntry {
  std::string name;
  int width = 0;  // world units
  int height = 0;
  int pixelsPerUnit = 0;  // 0: the build's default
};

struct SpriteSetEntry {
  std::string name;
  std::vector<std::string> images;  // by index; "" is a gap
};

struct SpriteList {
  std::vector<ImageEntry> images;    // in order of first mention
  std::vector<SpriteSetEntry> sets;  // in order of first mention
};

struct ClipEntry {
  std::string name;
  std::string source;  // relative to the clip list
  std::string output;  // relative to the asset folder
};

// Both throw ParseError on malformed lines and on conflicts.
SpriteList ParseSpriteList(const std::string& text);
std::vector<ClipEntry> ParseClipList(const std::string& text);

std::string ImagePath(const std::string& image);  // "images/NAME.kbim", a packed image

// The manifest text; `clipSeconds` runs parallel to `clips`.
std::string FormatManifest(const SpriteList& sprites, const std::vector<ClipEntry>& clips,
                           const std::vector<double>& clipSeconds);

}  // namespace atools
