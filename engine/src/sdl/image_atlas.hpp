#pragma once
// The textures images are drawn from. A scene's images are decoded while it loads and the
// small ones packed onto shared pages, so that sprites of many images draw in one batch;
// large ones keep a texture each. Transparent margins are cut off: they draw nothing.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets.hpp"

namespace eng::sdl {

// Where an image is drawn from: a part of a texture, and which part of the image's box it
// covers once the margins are cut. A wholly transparent image has no texture.
struct ImageRegion {
  SDL_Texture* texture = nullptr;
  float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;  // texture coordinates of the kept part
  float x0 = 0.0f, y0 = 0.0f, x1 = 1.0f, y1 = 1.0f;  // the kept part in the box, 0..1, y down
};

class ImageAtlas {
 public:
  explicit ImageAtlas(SDL_Renderer* renderer) : sdl_(renderer) {}
  ~ImageAtlas();
  ImageAtlas(const ImageAtlas&) = delete;
  ImageAtlas& operator=(const ImageAtlas&) = delete;

  // Makes `images` ready to draw (decoded on a few threads) and releases every other one.
  // `pixelsPerUnit` is what the output draws a world unit at. Images made with fewer pixels a
  // unit than that and than the art's own 2 (the big backgrounds, to save memory) would look
  // blocky, so they get a texture of their own sampled linearly; pixel art at its own size,
  // however large the window, keeps nearest sampling on the shared pages.
  void Prepare(const std::vector<ImageId>& images, const Assets& assets, float pixelsPerUnit);
  // The image's region, decoded alone now when it was not prepared; null when it cannot be
  // loaded (logged once by the caller, with `Failure`).
  const ImageRegion* Find(ImageId id, const Assets& assets, float pixelsPerUnit);
  // Why the image could not be loaded; empty when it could.
  const std::string& Failure(ImageId id) const;
  // Images decoded by Find, since the start.
  uint32_t singleLoads() const { return singleLoads_; }
  uint64_t bytes() const { return bytes_; }
  size_t pageCount() const { return pages_.size(); }

 private:
  struct Decoded;
  struct Entry {
    ImageRegion region;
    int page = -1;   // index into pages_, or -1 for a texture of its own (or none)
    int64_t area = 0;  // kept pixels
    bool fitsPage = false;  // small enough for a page, were it sampled nearest
    float pixelsPerUnit = 0.0f;  // of the image as decoded, the fewer of its two sides
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    int64_t area = 0;
  };

  void ReleasePages();
  void ReleaseSingle(Entry& e);
  // Could not be loaded: reported once when drawn, never read again.
  bool Failed(ImageId id) const;
  Entry EntryOf(const Decoded& d) const;
  void Store(ImageId id, const Entry& e);
  // Entries for what was read: small ones onto new pages when `onPages`, the rest alone; what
  // cannot be drawn goes to failed_ with its reason.
  void Make(const std::vector<Decoded>& decoded, bool onPages);
  void MakeSingles(const std::vector<const Decoded*>& singles);
  void PackPages(std::vector<const Decoded*>& small);
  SDL_Texture* Upload(const uint8_t* pixels, int w, int h, bool linear = false);
  void Destroy(SDL_Texture* texture);

  SDL_Renderer* sdl_;
  std::unordered_map<ImageId, Entry> entries_;  // a null region texture: nothing to draw
  std::unordered_map<ImageId, std::string> failed_;  // could not be loaded, and why
  std::vector<Page> pages_;
  uint64_t bytes_ = 0;
  uint32_t singleLoads_ = 0;
};

}  // namespace eng::sdl
