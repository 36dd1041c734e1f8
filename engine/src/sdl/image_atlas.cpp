#include "image_atlas.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <unordered_set>

namespace eng::sdl {

namespace {

// Pages stay within what every renderer takes; their height shrinks to what is packed.
constexpr int PAGE_SIDE = 2048;
// Larger images keep a texture of their own: they would leave pages mostly empty.
constexpr int MAX_PACKED_SIDE = 512;
// Each packed image is ringed by a copy of its edge pixels, so that sampling just past its
// edge (a scaled or turned sprite) reads its own colour, not a neighbour's.
constexpr int GUTTER = 1;
// Decoding threads: the machine is shared, and a scene has at most a few dozen large images.
constexpr unsigned MAX_DECODERS = 3;
// Pages are packed again once this share of their pixels holds images the scene lacks.
constexpr double MAX_WASTED_SHARE = 0.25;
// What the art is made for (the 1280 x 720 window); sprites at this or more stay nearest.
constexpr float ART_PIXELS_PER_UNIT = 2.0f;

bool Smoothed(float imagePixelsPerUnit, float outputPixelsPerUnit) {
  return imagePixelsPerUnit < std::min(outputPixelsPerUnit, ART_PIXELS_PER_UNIT);
}

SDL_Rect AlphaBounds(const SDL_Surface* s) {
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

// One image read from its file in RGBA with the part of it that is not transparent.
struct ImageAtlas::Decoded {
  ImageId id = NO_IMAGE;
  SDL_Surface* surface = nullptr;  // null: could not be loaded
  SDL_Rect keep{0, 0, 0, 0};
  float pixelsPerUnit = 0.0f;
  bool magnified = false;  // sampled linearly, on a texture of its own

  static Decoded Load(ImageId id, const ImageInfo& info, float pixelsPerUnit) {
    Decoded d;
    d.id = id;
    if (SDL_Surface* loaded = IMG_Load(info.path.c_str())) {
      d.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
    if (d.surface == nullptr) return d;
    d.keep = AlphaBounds(d.surface);
    d.pixelsPerUnit = std::min(static_cast<float>(d.surface->w) / std::max(info.width, 1e-6f),
                               static_cast<float>(d.surface->h) / std::max(info.height, 1e-6f));
    d.magnified = Smoothed(d.pixelsPerUnit, pixelsPerUnit);
    return d;
  }
  // A page has one scale mode, and nearest is what keeps the other images pixel-exact.
  bool small() const { return !magnified && keep.w <= MAX_PACKED_SIDE && keep.h <= MAX_PACKED_SIDE; }
  ImageRegion Fractions() const {
    ImageRegion r;
    const auto w = static_cast<float>(surface->w);
    const auto h = static_cast<float>(surface->h);
    r.x0 = static_cast<float>(keep.x) / w;
    r.y0 = static_cast<float>(keep.y) / h;
    r.x1 = static_cast<float>(keep.x + keep.w) / w;
    r.y1 = static_cast<float>(keep.y + keep.h) / h;
    return r;
  }
};

ImageAtlas::~ImageAtlas() {
  ReleasePages();
  for (auto& [id, e] : entries_) ReleaseSingle(e);
}

void ImageAtlas::Destroy(SDL_Texture* texture) {
  if (texture == nullptr) return;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  bytes_ -= static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 4;
  SDL_DestroyTexture(texture);
}

SDL_Texture* ImageAtlas::Upload(SDL_Surface* surface, bool linear) {
  SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
  if (t == nullptr) return nullptr;
  SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  bytes_ += static_cast<uint64_t>(surface->w) * static_cast<uint64_t>(surface->h) * 4;
  return t;
}

void ImageAtlas::ReleasePages() {
  for (Page& p : pages_) Destroy(p.texture);
  pages_.clear();
  for (auto it = entries_.begin(); it != entries_.end();)
    it = it->second.page >= 0 ? entries_.erase(it) : std::next(it);
}

void ImageAtlas::ReleaseSingle(Entry& e) {
  if (e.page < 0) Destroy(e.region.texture);
  e.region.texture = nullptr;
}

ImageAtlas::Entry ImageAtlas::MakeSingle(const Decoded& d) {
  Entry e;
  e.region = d.Fractions();
  e.area = static_cast<int64_t>(d.keep.w) * d.keep.h;
  e.pixelsPerUnit = d.pixelsPerUnit;
  if (e.area == 0) return e;
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, d.keep.w, d.keep.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (part == nullptr) return e;
  for (int y = 0; y < d.keep.h; ++y)
    std::memcpy(static_cast<Uint8*>(part->pixels) + y * part->pitch,
                static_cast<const Uint8*>(d.surface->pixels) + (d.keep.y + y) * d.surface->pitch + d.keep.x * 4,
                static_cast<size_t>(d.keep.w) * 4);
  e.region.texture = Upload(part, d.magnified);
  SDL_FreeSurface(part);
  return e;
}

// Shelves, tallest images first; a page ends where its last shelf does.
void ImageAtlas::PackPages(std::vector<Decoded>& small) {
  std::sort(small.begin(), small.end(), [](const Decoded& a, const Decoded& b) {
    return a.keep.h != b.keep.h ? a.keep.h > b.keep.h : a.id < b.id;
  });
  struct Place {
    const Decoded* d;
    int x, y;
  };
  std::vector<std::vector<Place>> pages(1);
  std::vector<int> heights(1, 0);
  int x = 0, y = 0, shelf = 0;
  for (const Decoded& d : small) {
    const int w = d.keep.w + 2 * GUTTER;
    const int h = d.keep.h + 2 * GUTTER;
    if (x + w > PAGE_SIDE) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    if (y + h > PAGE_SIDE) {
      pages.emplace_back();
      heights.push_back(0);
      x = y = shelf = 0;
    }
    pages.back().push_back({&d, x, y});
    shelf = std::max(shelf, h);
    heights.back() = std::max(heights.back(), y + h);
    x += w;
  }
  for (size_t p = 0; p < pages.size(); ++p) {
    if (pages[p].empty()) continue;
    const int pw = PAGE_SIDE;
    const int ph = heights[p];
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
    if (sheet == nullptr) continue;
    SDL_memset(sheet->pixels, 0, static_cast<size_t>(sheet->pitch) * static_cast<size_t>(ph));
    for (const Place& place : pages[p]) {
      const Decoded& d = *place.d;
      // Rows and columns from -GUTTER to size-1+GUTTER, each read from the nearest kept one.
      for (int r = -GUTTER; r < d.keep.h + GUTTER; ++r) {
        const int sy = d.keep.y + std::clamp(r, 0, d.keep.h - 1);
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(d.surface->pixels) +
                                                          sy * d.surface->pitch) + d.keep.x;
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(sheet->pixels) +
                                              (place.y + GUTTER + r) * sheet->pitch) + place.x + GUTTER;
        std::memcpy(dst, src, static_cast<size_t>(d.keep.w) * 4);
        for (int g = 1; g <= GUTTER; ++g) {
          dst[-g] = src[0];
          dst[d.keep.w - 1 + g] = src[d.keep.w - 1];
        }
      }
    }
    Page page;
    page.texture = Upload(sheet);
    SDL_FreeSurface(sheet);
    if (page.texture == nullptr) continue;
    const int index = static_cast<int>(pages_.size());
    for (const Place& place : pages[p]) {
      const Decoded& d = *place.d;
      Entry e;
      e.region = d.Fractions();
      e.region.texture = page.texture;
      e.region.u0 = static_cast<float>(place.x + GUTTER) / static_cast<float>(pw);
      e.region.v0 = static_cast<float>(place.y + GUTTER) / static_cast<float>(ph);
      e.region.u1 = static_cast<float>(place.x + GUTTER + d.keep.w) / static_cast<float>(pw);
      e.region.v1 = static_cast<float>(place.y + GUTTER + d.keep.h) / static_cast<float>(ph);
      e.page = index;
      e.area = static_cast<int64_t>(d.keep.w) * d.keep.h;
      page.area += e.area;
      ReleaseSingle(entries_[d.id]);
      entries_[d.id] = e;
    }
    pages_.push_back(page);
  }
}

void ImageAtlas::Prepare(const std::vector<ImageId>& images, const Assets& assets, float pixelsPerUnit) {
  std::unordered_set<ImageId> wanted;
  for (const ImageId id : images)
    if (id != NO_IMAGE && !assets.Info(id).placeholder) wanted.insert(id);
  // Images of their own that the scene lacks go now; pages stay while they waste little.
  int64_t wasted = 0;
  int64_t paged = 0;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    const bool keep = wanted.count(it->first) != 0;
    if (e.page >= 0) {
      paged += e.area;
      if (!keep) wasted += e.area;
    } else if (!keep) {
      ReleaseSingle(e);
      it = entries_.erase(it);
      continue;
    } else if (e.region.texture != nullptr) {
      // The window may have been resized since it was decoded. Images on pages stay nearest.
      SDL_SetTextureScaleMode(e.region.texture,
                              Smoothed(e.pixelsPerUnit, pixelsPerUnit) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    ++it;
  }
  auto joinsPage = [&](const Entry& e) {
    return e.page < 0 && e.area <= MAX_PACKED_SIDE * MAX_PACKED_SIDE && !Smoothed(e.pixelsPerUnit, pixelsPerUnit);
  };
  bool repack = paged > 0 && static_cast<double>(wasted) > MAX_WASTED_SHARE * static_cast<double>(paged);
  std::vector<ImageId> toDecode;
  for (const ImageId id : wanted) {
    auto it = entries_.find(id);
    if (it == entries_.end()) {
      toDecode.push_back(id);
    } else if (it->second.area > 0 && joinsPage(it->second)) {
      repack = true;  // decoded alone while a scene played: joins a page now
    }
  }
  if (repack || (!toDecode.empty() && paged > 0)) {
    // Whatever goes onto pages is packed afresh, so every small image of the scene is decoded.
    ReleasePages();
    toDecode.clear();
    for (const ImageId id : wanted) {
      auto it = entries_.find(id);
      if (it == entries_.end() || joinsPage(it->second))
        toDecode.push_back(id);
    }
  }
  std::sort(toDecode.begin(), toDecode.end());

  std::vector<Decoded> decoded(toDecode.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < toDecode.size(); i = next++) decoded[i] = Decoded::Load(toDecode[i], assets.Info(toDecode[i]), pixelsPerUnit);
  };
  const unsigned threads = std::min<unsigned>(MAX_DECODERS, std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads && t < toDecode.size(); ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();

  std::vector<Decoded> small;
  for (Decoded& d : decoded) {
    if (d.surface == nullptr) continue;  // Find reports it if the scene draws it
    if (d.small() && d.keep.w > 0) {
      small.push_back(std::move(d));
    } else {
      ReleaseSingle(entries_[d.id]);
      entries_[d.id] = MakeSingle(d);
      SDL_FreeSurface(d.surface);
    }
  }
  PackPages(small);
  for (Decoded& d : small) SDL_FreeSurface(d.surface);
}

const ImageRegion* ImageAtlas::Find(ImageId id, const Assets& assets, float pixelsPerUnit) {
  if (auto it = entries_.find(id); it != entries_.end()) return &it->second.region;
  if (std::find(failed_.begin(), failed_.end(), id) != failed_.end()) return nullptr;
  const ImageInfo& info = assets.Info(id);
  Decoded d = info.placeholder ? Decoded{} : Decoded::Load(id, info, pixelsPerUnit);
  if (d.surface == nullptr) {
    failed_.push_back(id);
    return nullptr;
  }
  ++singleLoads_;
  Entry e = MakeSingle(d);
  SDL_FreeSurface(d.surface);
  return &(entries_[id] = e).region;
}

}  // namespace eng::sdl
