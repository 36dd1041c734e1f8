#pragma once
// What the build step made of assets/: images with their size in world units, named sprite
// sets (ordered image lists whose indexes the code fixes) and sound clips.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng {

using ImageId = int32_t;  // -1: no image
using ClipId = int32_t;   // -1: no clip
constexpr ImageId NO_IMAGE = -1;
constexpr ClipId NO_CLIP = -1;

struct ImageInfo {
  std::string name;  // "set/index" or the file stem
  std::string path;  // packed image (or PNG), absolute; empty for the placeholder
  float width = 32.0f;   // drawn size in world units
  float height = 32.0f;
  bool placeholder = false;
};

struct ClipInfo {
  std::string name;
  std::string path;  // WAV or OGG
  float seconds = 0.0f;
};

class SpriteSet {
 public:
  SpriteSet() = default;
  SpriteSet(std::string name, std::vector<ImageId> images) : name_(std::move(name)), images_(std::move(images)) {}
  const std::string& name() const { return name_; }
  int size() const { return static_cast<int>(images_.size()); }
  bool empty() const { return images_.empty(); }
  // Out of range gives NO_IMAGE.
  ImageId operator[](int i) const { return i >= 0 && i < size() ? images_[static_cast<size_t>(i)] : NO_IMAGE; }
  const std::vector<ImageId>& images() const { return images_; }

 private:
  std::string name_;
  std::vector<ImageId> images_;
};

// Manifest: a text file written by the asset build, one entry a line, paths relative to it:
//   image NAME PATH WIDTH HEIGHT     (size in world units; the PNG has 2 or 4 pixels a unit)
//   set NAME IMAGE_NAME...           (the set's images in index order; "-" leaves a gap)
//   clip NAME PATH SECONDS
// Lines starting with # are comments.
class Assets {
 public:
  // Reads the manifest the asset build wrote (see assets/CMakeLists.txt). Returns false and
  // logs when it cannot; the game then runs on placeholders.
  bool LoadManifest(const std::string& manifestPath);
  // The manifest beside the executable, or KOBUSHI_ASSETS when set.
  static std::string DefaultManifestPath();

  // A set the manifest lacks is logged once and answered with an empty set.
  const SpriteSet& Sprites(const std::string& setName);
  // A single image by set and index; a missing one gives a logged placeholder image.
  ImageId Image(const std::string& setName, int index);
  const ImageInfo& Info(ImageId id) const;
  bool HasSet(const std::string& setName) const { return sets_.count(setName) != 0; }
  const std::map<std::string, SpriteSet>& sets() const { return sets_; }

  ClipId Clip(const std::string& clipName);
  const ClipInfo& ClipInfoOf(ClipId id) const;
  bool HasClip(const std::string& clipName) const { return clipIds_.count(clipName) != 0; }
  const std::vector<ClipInfo>& clips() const { return clips_; }

  // Adds an image outside the manifest (tests, tools).
  ImageId AddImage(ImageInfo info);
  void AddSet(const std::string& setName, std::vector<ImageId> images);
  ClipId AddClip(ClipInfo info);

  ImageId placeholder();

  // The images the scene being built can show besides those its objects hold at its load:
  // images its objects switch to, objects it makes later. The scene's set-up names them, and
  // the renderer decodes exactly these and the objects' images when it sees the load.
  void ShowInScene(const SpriteSet& set);
  void ShowInScene(ImageId image);
  // Named since the last call, each once, in the order named.
  std::vector<ImageId> TakeSceneImages();

 private:
  std::vector<ImageInfo> images_;
  std::map<std::string, SpriteSet> sets_;
  std::vector<ClipInfo> clips_;
  std::map<std::string, ClipId> clipIds_;
  std::map<std::string, bool> missingLogged_;
  ImageId placeholder_ = NO_IMAGE;
  SpriteSet empty_;
  std::vector<bool> shownInScene_;  // by image, since the last TakeSceneImages
  std::vector<ImageId> sceneImages_;
};

}  // namespace eng
