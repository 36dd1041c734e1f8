/*
 * Parses the sprite and clip lists and formats the asset manifest from the results. Both parsers
 * split the text into lines and check each one inside an AtLine call, throwing
 * std::invalid_argument at the first rule it breaks. Local maps catch repeats and conflicts
 * between lines, while the returned lists keep the order of first mention. FormatManifest then
 * writes images, sets and clips in that order, taking the clip durations from a separate vector
 * matched by index.
 */
#include "asset_tools/manifest.hpp"

#include <cstdio>
#include <map>
#include <stdexcept>

#include "asset_tools/text.hpp"

namespace atools {

namespace {

// Indexes are fixed by code; a very large one is a typo, not a plan.
constexpr int kMaxIndex = 9999;
// Limit on each side of an image, in units. At the highest listed density of 8 a side comes to at
// most 32768 pixels.
constexpr int kMaxUnits = 4096;

// Letters, digits and '_'; capitals only when `upper`.
bool IsName(const std::string& s, bool upper) {
  // The loop below would let an empty string through. ParseSpriteList relies on image names not
  // being empty.
  if (s.empty()) return false;
  for (char c : s) {
    const bool ok = (c >= 'a' && c <= 'z') || (upper && c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

SpriteList ParseSpriteList(const std::string& text) {
  SpriteList list;
  // Both maps hold positions in the list's vectors, which stay valid when the vectors grow;
  // pointers would not.
  std::map<std::string, size_t> imageAt;
  std::map<std::string, size_t> setAt;
  for (const TextLine& line : SplitLines(text)) {
    AtLine(line, [&] {
      const auto& w = line.words;
      if (w.size() != 5 && w.size() != 6) throw std::invalid_argument("expected SET INDEX IMAGE WIDTH HEIGHT [PIXELS_PER_UNIT]");
      const std::string& set = w[0];
      const int index = ParseInt(w[1], "index");
      const std::string& image = w[2];
      const int width = ParseInt(w[3], "width");
      const int height = ParseInt(w[4], "height");
      // 0 records that the line gives no density, which is why a written value must be at least 1.
      const int ppu = w.size() == 6 ? ParseInt(w[5], "pixels per unit") : 0;
      if (w.size() == 6 && (ppu < 1 || ppu > 8)) throw std::invalid_argument("pixels per unit must be 1 to 8");
      if (index < 0 || index > kMaxIndex) throw std::invalid_argument("index must be 0 to " + std::to_string(kMaxIndex));
      if (!IsName(image, false)) throw std::invalid_argument("image '" + image + "' is not a snake_case file stem");
      if (width < 1 || height < 1 || width > kMaxUnits || height > kMaxUnits) {
        throw std::invalid_argument("size must be 1 to " + std::to_string(kMaxUnits) + " units");
      }
      // An image may fill several slots, but each mention must repeat the size and density of the
      // first.
      const auto known = imageAt.find(image);
      if (known == imageAt.end()) {
        imageAt[image] = list.images.size();
        list.images.push_back({image, width, height, ppu});
      } else {
        const ImageEntry& first = list.images[known->second];
        if (first.width != width || first.height != height || first.pixelsPerUnit != ppu) {
          throw std::invalid_argument("image '" + image + "' is " + std::to_string(first.width) + "x" +
                                      std::to_string(first.height) + " elsewhere");
        }
      }
      // The current size is the position a new set takes when it is pushed next; for a known set
      // try_emplace changes nothing.
      auto [slot, added] = setAt.try_emplace(set, list.sets.size());
      if (added) list.sets.push_back({set, {}});
      std::vector<std::string>& images = list.sets[slot->second].images;
      // Indexes may come in any order. If index 3 comes first, four slots are made and 0 to 2 stay
      // empty until a line fills them.
      if (images.size() <= static_cast<size_t>(index)) images.resize(static_cast<size_t>(index) + 1);
      // An empty string marks a free slot.
      if (!images[static_cast<size_t>(index)].empty()) {
        throw std::invalid_argument("set '" + set + "' index " + std::to_string(index) + " is given twice");
      }
      images[static_cast<size_t>(index)] = image;
    });
  }
  return list;
}

std::vector<ClipEntry> ParseClipList(const std::string& text) {
  std::vector<ClipEntry> clips;
  std::map<std::string, int> names;
  std::map<std::string, int> outputs;
  for (const TextLine& line : SplitLines(text)) {
    AtLine(line, [&] {
      const auto& w = line.words;
      if (w.size() != 2) throw std::invalid_argument("expected NAME SOURCE");
      const std::string& name = w[0];
      const std::string& source = w[1];
      if (!IsName(name, true)) throw std::invalid_argument("clip name '" + name + "' is not an identifier");
      // emplace does not overwrite, so a false result means an earlier line already has the name.
      if (!names.emplace(name, line.number).second) throw std::invalid_argument("clip '" + name + "' is listed twice");
      std::string stem;
      if (EndsWith(source, ".sfx")) {
        // The suffix is cut off to build the output name: "hit.sfx" gives "hit" and later
        // "hit.wav".
        stem = source.substr(0, source.size() - 4);
      } else if (EndsWith(source, ".score")) {
        stem = source.substr(0, source.size() - 6);
      } else {
        throw std::invalid_argument("source '" + source + "' is not a .sfx or .score file");
      }
      // The output path is derived from the source, so this limits both. The test looks for ".."
      // anywhere, so a name such as "a..b.sfx" is refused too. front() needs a source that is not
      // empty, which the suffix check has ensured.
      if (source.front() == '/' || source.find("..") != std::string::npos) {
        throw std::invalid_argument("source '" + source + "' must lie below the clip list");
      }
      const std::string output = stem + ".wav";
      // Outputs are compared, not sources, because "hit.sfx" and "hit.score" would both write
      // "hit.wav".
      if (!outputs.emplace(output, line.number).second) {
        throw std::invalid_argument("source '" + source + "' is used twice");
      }
      clips.push_back({name, source, output});
    });
  }
  return clips;
}

std::string ImagePath(const std::string& image) { return "images/" + image + ".kbim"; }

std::string FormatManifest(const SpriteList& sprites, const std::vector<ClipEntry>& clips,
                           const std::vector<double>& clipSeconds) {
  std::string out = "# Written by the asset build; edit assets/sprites.txt and assets/clips.txt instead.\n";
  for (const ImageEntry& i : sprites.images) {
    // Sizes are written in units, not pixels.
    out += "image " + i.name + " " + ImagePath(i.name) + " " + std::to_string(i.width) + " " +
           std::to_string(i.height) + "\n";
  }
  for (const SpriteSetEntry& s : sprites.sets) {
    out += "set " + s.name;
    // The dash holds the place of an unused index, so later images keep theirs: images at 0 and 2
    // give "a - b".
    for (const std::string& image : s.images) out += " " + (image.empty() ? std::string("-") : image);
    out += "\n";
  }
  for (size_t i = 0; i < clips.size(); ++i) {
    char seconds[32];
    // A clip without a matching duration is written as 0.0000.
    std::snprintf(seconds, sizeof seconds, "%.4f", i < clipSeconds.size() ? clipSeconds[i] : 0.0);
    out += "clip " + clips[i].name + " " + clips[i].output + " " + seconds + "\n";
  }
  return out;
}

}  // namespace atools
