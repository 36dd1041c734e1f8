/*
 * Reads a text manifest into tables of images, clips and sprite sets, then answers lookups by name
 * or id. An id is an index into its table, and entries are only appended, so ids handed out
 * earlier keep their meaning when more are added. A missing name is logged once and answered with
 * a fallback, so the game runs on without its assets. Separately, ShowInScene gathers the images a
 * scene names until TakeSceneImages hands them over and starts afresh.
 */
#include "engine/assets.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/services.hpp"

namespace eng {

namespace {

namespace fs = std::filesystem;

// The whole text must be a number: "12.5" passes, while "12px" stops at 'p' and fails, as does an
// empty string.
bool ParseNumber(const std::string& text, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return !text.empty() && end != nullptr && *end == '\0';
}

// Absolute paths ignore the base. The tidying is purely textual: base "/g" with "a/../b.png" gives
// "/g/b.png" without touching the disk.
std::string Resolve(const fs::path& base, const std::string& path) {
  fs::path p(path);
  if (p.is_relative()) p = base / p;
  return p.lexically_normal().string();
}

std::string ExeDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Without a readable link the current directory stands in.
  if (ec) return ".";
  return exe.parent_path().string();
}

}  // namespace

bool Assets::LoadManifest(const std::string& manifestPath) {
  std::ifstream in(manifestPath);
  if (!in) {
    LogError("assets: cannot read the manifest " + manifestPath + "; running on placeholders");
    return false;
  }
  std::error_code ec;
  // Made absolute so that image and clip paths still hold if the working directory changes later.
  fs::path base = fs::absolute(fs::path(manifestPath), ec).parent_path();
  if (ec) base = fs::path(manifestPath).parent_path();

  struct Line {
    int number;
    std::vector<std::string> words;
  };
  // Lines are sorted by kind first and handled afterwards, images before sets, so a set may name
  // an image that appears further down the file.
  std::vector<Line> images, sets, clips;
  std::string text;
  int number = 0;
  int bad = 0;
  while (std::getline(in, text)) {
    ++number;
    // getline leaves the carriage return of a Windows line ending in place.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::istringstream words(text);
    Line line{number, {}};
    for (std::string w; words >> w;) line.words.push_back(w);
    if (line.words.empty() || line.words[0][0] == '#') continue;
    const std::string& kind = line.words[0];
    if (kind == "image" && line.words.size() == 5) {
      images.push_back(std::move(line));
    } else if (kind == "set" && line.words.size() >= 2) {
      sets.push_back(std::move(line));
    } else if (kind == "clip" && line.words.size() == 4) {
      clips.push_back(std::move(line));
    } else {
      // The count runs on through all the passes below, but only the first ten problems get their
      // own line; the total is logged at the end when there were more.
      if (bad++ < 10) LogError("assets: " + manifestPath + ":" + std::to_string(number) + ": bad line skipped");
    }
  }

  std::map<std::string, ImageId> byName;
  // Images already present can be named by this manifest's sets. When a name repeats, the later
  // image wins for sets, while the earlier one keeps its id.
  for (size_t i = 0; i < images_.size(); ++i) byName[images_[i].name] = static_cast<ImageId>(i);
  for (const Line& l : images) {
    ImageInfo info;
    info.name = l.words[1];
    info.path = Resolve(base, l.words[2]);
    // The negated comparisons also turn away NaN, which strtof accepts as a number and which "<=
    // 0" would let through.
    if (!ParseNumber(l.words[3], info.width) || !ParseNumber(l.words[4], info.height) || !(info.width > 0.0f) ||
        !(info.height > 0.0f)) {
      if (bad++ < 10) LogError("assets: " + manifestPath + ":" + std::to_string(l.number) + ": bad image size");
      continue;
    }
    const std::string name = info.name;
    byName[name] = AddImage(std::move(info));
  }
  for (const Line& l : clips) {
    ClipInfo info;
    info.name = l.words[1];
    info.path = Resolve(base, l.words[2]);
    if (!ParseNumber(l.words[3], info.seconds) || !(info.seconds >= 0.0f)) {
      if (bad++ < 10) LogError("assets: " + manifestPath + ":" + std::to_string(l.number) + ": bad clip length");
      continue;
    }
    AddClip(std::move(info));
  }
  for (const Line& l : sets) {
    std::vector<ImageId> ids;
    for (size_t w = 2; w < l.words.size(); ++w) {
      const std::string& name = l.words[w];
      if (name == "-") {
        // An empty slot still takes up its index: in "set walk a - b", b stays at index 2. Unknown
        // names below hold their place the same way.
        ids.push_back(NO_IMAGE);
        continue;
      }
      auto it = byName.find(name);
      if (it == byName.end()) {
        if (bad++ < 10)
          LogError("assets: " + manifestPath + ":" + std::to_string(l.number) + ": unknown image " + name);
        ids.push_back(NO_IMAGE);
      } else {
        ids.push_back(it->second);
      }
    }
    AddSet(l.words[1], std::move(ids));
  }
  if (bad > 10) LogError("assets: " + std::to_string(bad) + " problems in " + manifestPath + " in all");
  return true;
}

std::string Assets::DefaultManifestPath() {
  // The variable may name a folder, which gets "manifest.txt" added, or the manifest itself.
  // Anything that is not a folder is returned unchecked, so a wrong path shows up when it is
  // loaded.
  if (const char* env = std::getenv("KOBUSHI_ASSETS"); env != nullptr && env[0] != '\0') {
    std::error_code ec;
    if (fs::is_directory(env, ec)) return (fs::path(env) / "manifest.txt").string();
    return env;
  }
  const fs::path dir = ExeDir();
  const fs::path beside = dir / "assets" / "manifest.txt";
  const fs::path above = (dir / ".." / "assets" / "manifest.txt").lexically_normal();
  std::error_code ec;
  if (fs::exists(beside, ec)) return beside.string();
  if (fs::exists(above, ec)) return above.string();
  // With neither file present, this path is still returned so that the load failure names a place
  // to look.
  return beside.string();
}

const SpriteSet& Assets::Sprites(const std::string& setName) {
  auto it = sets_.find(setName);
  if (it != sets_.end()) {
    return it->second;
  }
  // Indexing the map adds a false entry for a new key, so the first miss logs and later ones stay
  // quiet.
  if (!missingLogged_[setName]) {
    missingLogged_[setName] = true;
    LogError("assets: no sprite set \"" + setName + "\"");
  }
  return empty_;
}

ImageId Assets::Image(const std::string& setName, int index) {
  const std::string name = setName + "/" + std::to_string(index);
  auto it = sets_.find(setName);
  if (it != sets_.end()) {
    const ImageId id = it->second[index];
    // An empty slot in a known set falls through to the placeholder just as an unknown set does,
    // and is logged under a key such as "walk/3".
    if (id != NO_IMAGE) return id;
  }
  if (!missingLogged_[name]) {
    missingLogged_[name] = true;
    LogError("assets: no image \"" + name + "\", drawing a placeholder");
  }
  return placeholder();
}

const ImageInfo& Assets::Info(ImageId id) const {
  if (id >= 0 && static_cast<size_t>(id) < images_.size()) return images_[static_cast<size_t>(id)];
  if (placeholder_ != NO_IMAGE) return images_[static_cast<size_t>(placeholder_)];
  static const ImageInfo none = [] {
    ImageInfo i;
    i.name = "placeholder";
    i.placeholder = true;
    return i;
  }();
  return none;
}

ClipId Assets::Clip(const std::string& clipName) {
  auto it = clipIds_.find(clipName);
  if (it != clipIds_.end()) return it->second;
  // The prefix keeps clip names apart from the set and image keys that share missingLogged_.
  const std::string key = "clip:" + clipName;
  if (!missingLogged_[key]) {
    missingLogged_[key] = true;
    LogError("assets: no sound clip \"" + clipName + "\"");
  }
  return NO_CLIP;
}

const ClipInfo& Assets::ClipInfoOf(ClipId id) const {
  if (id >= 0 && static_cast<size_t>(id) < clips_.size()) return clips_[static_cast<size_t>(id)];
  static const ClipInfo none;
  return none;
}

ImageId Assets::AddImage(ImageInfo info) {
  images_.push_back(std::move(info));
  return static_cast<ImageId>(images_.size() - 1);
}

void Assets::AddSet(const std::string& setName, std::vector<ImageId> images) {
  // A set of the same name is replaced.
  sets_[setName] = SpriteSet(setName, std::move(images));
}

ClipId Assets::AddClip(ClipInfo info) {
  // Copied first, because info is moved from before the name is needed as a key.
  const std::string name = info.name;
  clips_.push_back(std::move(info));
  const auto id = static_cast<ClipId>(clips_.size() - 1);
  clipIds_[name] = id;
  return id;
}

void Assets::ShowInScene(const SpriteSet& set) {
  for (const ImageId id : set.images()) ShowInScene(id);
}

void Assets::ShowInScene(ImageId id) {
  if (id < 0 || static_cast<size_t>(id) >= images_.size()) return;
  const auto i = static_cast<size_t>(id);
  // Images may have been added since the flags were last sized; the new ones start unmarked.
  if (shownInScene_.size() < images_.size()) shownInScene_.resize(images_.size(), false);
  if (shownInScene_[i]) return;
  shownInScene_[i] = true;
  sceneImages_.push_back(id);
}

std::vector<ImageId> Assets::TakeSceneImages() {
  std::vector<ImageId> taken;
  taken.swap(sceneImages_);
  // Clears just the flags that were set, without walking every image. A flag left standing would
  // keep its image out of the next scene's list.
  for (const ImageId id : taken) shownInScene_[static_cast<size_t>(id)] = false;
  return taken;
}

ImageId Assets::placeholder() {
  // Created on first need as an ordinary image entry, then shared by every later miss.
  if (placeholder_ == NO_IMAGE) {
    ImageInfo info;
    info.name = "placeholder";
    info.placeholder = true;
    placeholder_ = AddImage(std::move(info));
  }
  return placeholder_;
}

}  // namespace eng
