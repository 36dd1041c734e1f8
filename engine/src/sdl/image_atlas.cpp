#include "image_atlas.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <unordered_set>

#include "engine/packed_image.hpp"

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
// Why an image whose file reads fine still cannot be drawn.
constexpr const char* DAMAGED = "the packed image is damaged";

bool Smoothed(float imagePixelsPerUnit, float outputPixelsPerUnit) {
  return imagePixelsPerUnit < std::min(outputPixelsPerUnit, ART_PIXELS_PER_UNIT);
}

// Runs work(i) for every i below n on a few threads, the calling one among them.
template <typename Work>
void ParallelFor(size_t n, Work work) {
  std::atomic<size_t> next{0};
  auto run = [&] {
    for (size_t i = next++; i < n; i = next++) work(i);
  };
  const unsigned threads = std::min<unsigned>(MAX_DECODERS, std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads && t < n; ++t) pool.emplace_back(run);
  run();
  for (std::thread& t : pool) t.join();
}

// No image of the game comes near it; a file past it is not one, and reading it whole on a
// decoding thread could run out of memory.
constexpr Sint64 MAX_IMAGE_FILE_BYTES = Sint64{64} << 20;

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
  if (in == nullptr) return false;
  const Sint64 size = SDL_RWsize(in);
  bool ok = size >= 0 && size <= MAX_IMAGE_FILE_BYTES;
  if (!ok) SDL_SetError("not an image of at most %d MB", static_cast<int>(MAX_IMAGE_FILE_BYTES >> 20));
  if (ok) {
    bytes.resize(static_cast<size_t>(size));
    ok = SDL_RWread(in, bytes.data(), 1, bytes.size()) == bytes.size();
  }
  SDL_RWclose(in);
  return ok;
}

}  // namespace

// One image's file read and its kept part known, not yet unpacked: what the game ships is a
// packed image; a PNG (made by hand, or by a test) is decoded whole.
struct ImageAtlas::Decoded {
  ImageId id = NO_IMAGE;
  bool readable = false;
  std::string error;               // why it is not readable
  std::vector<uint8_t> file;       // a packed image
  PackedImageHeader header;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};  // a PNG, whole, RGBA
  SDL_Rect keep{0, 0, 0, 0};
  int width = 0, height = 0;  // the whole picture
  float pixelsPerUnit = 0.0f;
  bool magnified = false;  // sampled linearly, on a texture of its own

  static Decoded Read(ImageId id, const ImageInfo& info, float outputPixelsPerUnit) {
    Decoded d;
    d.id = id;
    // SDL keeps an error a thread: read it on the thread that failed.
    auto failed = [&d] {
      d.error = SDL_GetError();
      return std::move(d);
    };
    if (!ReadWholeFile(info.path, d.file)) return failed();
    if (ReadPackedImageHeader(d.file, d.header)) {
      const PackedImageHeader& h = d.header;
      d.width = static_cast<int>(h.width);
      d.height = static_cast<int>(h.height);
      d.keep = {static_cast<int>(h.keepX), static_cast<int>(h.keepY), static_cast<int>(h.keepW), static_cast<int>(h.keepH)};
    } else {
      SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(d.file.data(), static_cast<int>(d.file.size())), 1);
      d.file = {};
      if (loaded == nullptr) return failed();
      d.surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
      SDL_FreeSurface(loaded);
      if (d.surface == nullptr) return failed();
      d.width = d.surface->w;
      d.height = d.surface->h;
      const PixelBounds b = VisibleBounds(static_cast<uint32_t>(d.width), static_cast<uint32_t>(d.height),
                                          static_cast<const uint8_t*>(d.surface->pixels), static_cast<size_t>(d.surface->pitch));
      d.keep = {static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.w), static_cast<int>(b.h)};
    }
    d.readable = true;
    d.pixelsPerUnit = std::min(static_cast<float>(d.width) / std::max(info.width, 1e-6f),
                               static_cast<float>(d.height) / std::max(info.height, 1e-6f));
    d.magnified = Smoothed(d.pixelsPerUnit, outputPixelsPerUnit);
    return d;
  }
  // The kept part into `dst`, rows `pitch` bytes apart; false when the file is damaged.
  bool Unpack(uint8_t* dst, size_t pitch) const {
    if (surface == nullptr) return DecodePackedImage(file, header, dst, pitch);
    for (int y = 0; y < keep.h; ++y)
      std::memcpy(dst + static_cast<size_t>(y) * pitch,
                  static_cast<const uint8_t*>(surface->pixels) + (keep.y + y) * surface->pitch + keep.x * 4,
                  static_cast<size_t>(keep.w) * 4);
    return true;
  }
  int64_t keptBytes() const { return static_cast<int64_t>(keep.w) * keep.h * 4; }
  // A page has one scale mode, and nearest is what keeps the other images pixel-exact.
  bool fitsPage() const { return keep.w <= MAX_PACKED_SIDE && keep.h <= MAX_PACKED_SIDE; }
  bool small() const { return !magnified && fitsPage(); }
  ImageRegion Fractions() const {
    ImageRegion r;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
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

SDL_Texture* ImageAtlas::Upload(const uint8_t* pixels, int w, int h, bool linear) {
  SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (t == nullptr) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels, w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  bytes_ += static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 4;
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

bool ImageAtlas::Failed(ImageId id) const { return failed_.count(id) != 0; }

const std::string& ImageAtlas::Failure(ImageId id) const {
  static const std::string none;
  const auto it = failed_.find(id);
  return it == failed_.end() ? none : it->second;
}

ImageAtlas::Entry ImageAtlas::EntryOf(const Decoded& d) const {
  Entry e;
  e.region = d.Fractions();
  e.area = static_cast<int64_t>(d.keep.w) * d.keep.h;
  e.fitsPage = d.fitsPage();
  e.pixelsPerUnit = d.pixelsPerUnit;
  return e;
}

void ImageAtlas::Store(ImageId id, const Entry& e) {
  ReleaseSingle(entries_[id]);
  entries_[id] = e;
}

// Unpacked on the decoding threads a batch at a time, uploaded here: a batch's pixels are all
// the memory they take beyond their textures.
void ImageAtlas::MakeSingles(const std::vector<const Decoded*>& singles) {
  constexpr int64_t BATCH_BYTES = 16 << 20;
  for (size_t first = 0; first < singles.size();) {
    size_t last = first;
    int64_t bytes = 0;
    while (last < singles.size() && (last == first || bytes + singles[last]->keptBytes() <= BATCH_BYTES))
      bytes += singles[last++]->keptBytes();
    std::vector<std::vector<uint8_t>> pixels(last - first);
    std::vector<char> unpacked(last - first, 0);
    ParallelFor(last - first, [&](size_t i) {
      const Decoded& d = *singles[first + i];
      pixels[i].resize(static_cast<size_t>(d.keptBytes()));
      unpacked[i] = d.Unpack(pixels[i].data(), static_cast<size_t>(d.keep.w) * 4);
    });
    for (size_t i = 0; i < pixels.size(); ++i) {
      const Decoded& d = *singles[first + i];
      if (!unpacked[i]) {
        failed_[d.id] = DAMAGED;
        continue;
      }
      Entry e = EntryOf(d);
      e.region.texture = Upload(pixels[i].data(), d.keep.w, d.keep.h, d.magnified);
      Store(d.id, e);
      pixels[i] = {};
    }
    first = last;
  }
}

// Shelves, tallest images first; a page ends where its last shelf does. Each page is unpacked
// into one sheet on the decoding threads, uploaded, and its sheet let go before the next.
void ImageAtlas::PackPages(std::vector<const Decoded*>& small) {
  std::sort(small.begin(), small.end(), [](const Decoded* a, const Decoded* b) {
    return a->keep.h != b->keep.h ? a->keep.h > b->keep.h : a->id < b->id;
  });
  struct Place {
    const Decoded* d;
    int x, y;
  };
  std::vector<std::vector<Place>> pages(1);
  std::vector<int> heights(1, 0);
  int x = 0, y = 0, shelf = 0;
  for (const Decoded* d : small) {
    const int w = d->keep.w + 2 * GUTTER;
    const int h = d->keep.h + 2 * GUTTER;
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
    pages.back().push_back({d, x, y});
    shelf = std::max(shelf, h);
    heights.back() = std::max(heights.back(), y + h);
    x += w;
  }
  for (size_t p = 0; p < pages.size(); ++p) {
    if (pages[p].empty()) continue;
    const int pw = PAGE_SIDE;
    const int ph = heights[p];
    const size_t pitch = static_cast<size_t>(pw) * 4;
    std::vector<uint8_t> sheet(pitch * static_cast<size_t>(ph), 0);
    std::vector<char> unpacked(pages[p].size(), 0);
    ParallelFor(pages[p].size(), [&](size_t i) {
      const Place& place = pages[p][i];
      const int w = place.d->keep.w, h = place.d->keep.h;
      auto row = [&](int r) {
        return reinterpret_cast<Uint32*>(sheet.data() + static_cast<size_t>(place.y + GUTTER + r) * pitch) + place.x + GUTTER;
      };
      if (!place.d->Unpack(reinterpret_cast<uint8_t*>(row(0)), pitch)) return;
      // Ringed by copies of its edge pixels: rows and columns from -GUTTER to size-1+GUTTER
      // each hold the nearest kept one.
      for (int r = 0; r < h; ++r) {
        Uint32* dst = row(r);
        for (int g = 1; g <= GUTTER; ++g) {
          dst[-g] = dst[0];
          dst[w - 1 + g] = dst[w - 1];
        }
      }
      for (int g = 1; g <= GUTTER; ++g) {
        std::memcpy(row(-g) - GUTTER, row(0) - GUTTER, static_cast<size_t>(w + 2 * GUTTER) * 4);
        std::memcpy(row(h - 1 + g) - GUTTER, row(h - 1) - GUTTER, static_cast<size_t>(w + 2 * GUTTER) * 4);
      }
      unpacked[i] = 1;
    });
    Page page;
    page.texture = Upload(sheet.data(), pw, ph);
    sheet = {};
    if (page.texture == nullptr) continue;
    const int index = static_cast<int>(pages_.size());
    for (size_t i = 0; i < pages[p].size(); ++i) {
      const Place& place = pages[p][i];
      const Decoded& d = *place.d;
      if (!unpacked[i]) {
        failed_[d.id] = DAMAGED;
        continue;
      }
      Entry e = EntryOf(d);
      e.region.texture = page.texture;
      e.region.u0 = static_cast<float>(place.x + GUTTER) / static_cast<float>(pw);
      e.region.v0 = static_cast<float>(place.y + GUTTER) / static_cast<float>(ph);
      e.region.u1 = static_cast<float>(place.x + GUTTER + d.keep.w) / static_cast<float>(pw);
      e.region.v1 = static_cast<float>(place.y + GUTTER + d.keep.h) / static_cast<float>(ph);
      e.page = index;
      page.area += e.area;
      Store(d.id, e);
    }
    pages_.push_back(page);
  }
}

void ImageAtlas::Prepare(const std::vector<ImageId>& images, const Assets& assets, float pixelsPerUnit) {
  std::unordered_set<ImageId> wanted;
  for (const ImageId id : images)
    if (id != NO_IMAGE && !assets.Info(id).placeholder && !Failed(id)) wanted.insert(id);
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
    return e.page < 0 && e.fitsPage && !Smoothed(e.pixelsPerUnit, pixelsPerUnit);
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
  ParallelFor(toDecode.size(), [&](size_t i) { decoded[i] = Decoded::Read(toDecode[i], assets.Info(toDecode[i]), pixelsPerUnit); });

  Make(decoded, true);
}

void ImageAtlas::Make(const std::vector<Decoded>& decoded, bool onPages) {
  std::vector<const Decoded*> small, singles;
  for (const Decoded& d : decoded) {
    if (!d.readable) {
      failed_[d.id] = d.error;  // reported if the scene draws it
    } else if (d.keep.w == 0) {
      Store(d.id, EntryOf(d));  // nothing to draw
    } else {
      (onPages && d.small() ? small : singles).push_back(&d);
    }
  }
  MakeSingles(singles);
  PackPages(small);
}

const ImageRegion* ImageAtlas::Find(ImageId id, const Assets& assets, float pixelsPerUnit) {
  if (auto it = entries_.find(id); it != entries_.end()) return &it->second.region;
  if (Failed(id)) return nullptr;
  const ImageInfo& info = assets.Info(id);
  std::vector<Decoded> decoded(1);
  if (!info.placeholder) decoded[0] = Decoded::Read(id, info, pixelsPerUnit);
  decoded[0].id = id;
  // Alone, on a texture of its own: a page is packed only when a scene loads.
  Make(decoded, false);
  const auto it = entries_.find(id);
  if (it == entries_.end()) return nullptr;  // Make said why
  ++singleLoads_;
  return &it->second.region;
}

}  // namespace eng::sdl
