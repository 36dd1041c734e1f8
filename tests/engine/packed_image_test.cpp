// Packed images: what the asset build writes and the renderer loads in place of PNGs.
#include "engine/packed_image.hpp"

#include <fstream>
#include <iterator>

#include "render_fixture.hpp"

namespace {

using enginetest::BLUE;
using enginetest::GREEN;
using enginetest::RED;

// RGBA rows of `w` x `h`, transparent but for the rectangle [x0, x1) x [y0, y1), whose pixels
// differ from one another so that a shifted row or column shows.
std::vector<uint8_t> Picture(uint32_t w, uint32_t h, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
  for (uint32_t y = y0; y < y1; ++y)
    for (uint32_t x = x0; x < x1; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x * 7);
      p[1] = static_cast<uint8_t>(y * 13);
      p[2] = static_cast<uint8_t>(x ^ y);
      p[3] = static_cast<uint8_t>(1 + (x + y) % 255);
    }
  return px;
}

TEST(PackedImage, KeepsTheVisiblePartAndUnpacksItExactly) {
  struct Case {
    const char* what;
    uint32_t w, h, x0, y0, x1, y1;
  };
  const Case cases[] = {
      {"opaque to every edge", 5, 3, 0, 0, 5, 3},
      {"transparent margins", 40, 30, 3, 7, 31, 22},
      {"one pixel", 9, 9, 4, 4, 5, 5},
      {"a corner pixel of a 1 x 1", 1, 1, 0, 0, 1, 1},
      {"long enough for the compressor to find repeats", 300, 4, 0, 1, 300, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<uint8_t> px = Picture(c.w, c.h, c.x0, c.y0, c.x1, c.y1);
    const std::vector<uint8_t> file = eng::EncodePackedImage(c.w, c.h, px.data(), c.w * 4);
    eng::PackedImageHeader h;
    ASSERT_TRUE(eng::ReadPackedImageHeader(file, h));
    EXPECT_EQ(h.width, c.w);
    EXPECT_EQ(h.height, c.h);
    EXPECT_EQ(h.keepX, c.x0);
    EXPECT_EQ(h.keepY, c.y0);
    EXPECT_EQ(h.keepW, c.x1 - c.x0);
    EXPECT_EQ(h.keepH, c.y1 - c.y0);
    // Rows packed tight, and rows laid apart as on an atlas page (the gap left untouched).
    for (const size_t extra : {size_t{0}, size_t{12}}) {
      const size_t pitch = h.keepW * 4 + extra;
      std::vector<uint8_t> out(pitch * h.keepH, 0xEE);
      ASSERT_TRUE(eng::DecodePackedImage(file, h, out.data(), pitch));
      for (uint32_t y = 0; y < h.keepH; ++y) {
        const uint8_t* want = &px[(static_cast<size_t>(c.y0 + y) * c.w + c.x0) * 4];
        ASSERT_TRUE(std::equal(want, want + h.keepW * 4, &out[y * pitch])) << "row " << y;
        for (size_t i = h.keepW * 4; i < pitch; ++i) ASSERT_EQ(out[y * pitch + i], 0xEE);
      }
    }
  }
}

TEST(PackedImage, AWhollyTransparentPictureKeepsNothing) {
  const std::vector<uint8_t> px = Picture(6, 4, 0, 0, 0, 0);
  const std::vector<uint8_t> file = eng::EncodePackedImage(6, 4, px.data(), 24);
  eng::PackedImageHeader h;
  ASSERT_TRUE(eng::ReadPackedImageHeader(file, h));
  EXPECT_EQ(h.width, 6u);
  EXPECT_EQ(h.keepW, 0u);
  EXPECT_EQ(h.keepH, 0u);
  EXPECT_TRUE(eng::DecodePackedImage(file, h, nullptr, 0));
}

void Put32(std::vector<uint8_t>& file, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(PackedImage, RefusesFilesThatAreNotOneOrDoNotHoldTogether) {
  const std::vector<uint8_t> px = Picture(20, 10, 2, 2, 18, 9);
  const std::vector<uint8_t> good = eng::EncodePackedImage(20, 10, px.data(), 80);
  // Header fields after the 4-byte magic: version, width, height, keep x, y, w, h, packed bytes,
  // CRC of the packed bytes.
  auto field = [](int i) { return static_cast<size_t>(4 + 4 * i); };
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> spoil;
  };
  const Case cases[] = {
      {"a PNG's signature", [](auto& f) { f[0] = 0x89; }},
      {"another version", [&](auto& f) { Put32(f, field(0), 3); }},
      {"cut inside the header", [](auto& f) { f.resize(20); }},
      {"cut inside the pixels", [](auto& f) { f.pop_back(); }},
      {"bytes after the pixels", [](auto& f) { f.push_back(0); }},
      {"no width", [&](auto& f) { Put32(f, field(1), 0); }},
      {"wider than any texture", [&](auto& f) { Put32(f, field(1), eng::MAX_PACKED_IMAGE_SIDE + 1); }},
      {"kept part past the right edge", [&](auto& f) { Put32(f, field(3), 5); }},
      {"kept part wrapping round 2^32", [&](auto& f) { Put32(f, field(4), 0xFFFFFFF8u); }},
      {"kept width without height", [&](auto& f) { Put32(f, field(6), 0); }},
      // A few bytes cannot hold a gigabyte of pixels: refused before anything is allocated.
      {"more pixels than its bytes can hold", [&](auto& f) {
         for (int i : {1, 2, 5, 6}) Put32(f, field(i), eng::MAX_PACKED_IMAGE_SIDE);
         Put32(f, field(3), 0);
         Put32(f, field(4), 0);
       }},
  };
  eng::PackedImageHeader h;
  ASSERT_TRUE(eng::ReadPackedImageHeader(good, h));
  for (const Case& c : cases) {
    std::vector<uint8_t> file = good;
    c.spoil(file);
    EXPECT_FALSE(eng::ReadPackedImageHeader(file, h)) << c.what;
  }
  EXPECT_FALSE(eng::ReadPackedImageHeader({}, h));
}

TEST(PackedImage, DamagedPixelsFailToUnpackInsteadOfOverrunning) {
  const std::vector<uint8_t> px = Picture(64, 64, 0, 0, 64, 64);
  const std::vector<uint8_t> good = eng::EncodePackedImage(64, 64, px.data(), 256);
  eng::PackedImageHeader h;
  ASSERT_TRUE(eng::ReadPackedImageHeader(good, h));
  std::vector<uint8_t> out(65 * 64 * 4);
  // The header claims a larger kept part than the pixels fill.
  eng::PackedImageHeader taller = h;
  taller.keepH = 65;
  EXPECT_FALSE(eng::DecodePackedImage(good, taller, out.data(), 256));
  // One byte changed where the compressed rows are: LZ4 alone would restore wrong pixels.
  for (const size_t at : {size_t{40}, good.size() / 2, good.size() - 1}) {
    std::vector<uint8_t> file = good;
    file[at] ^= 0x10;
    ASSERT_TRUE(eng::ReadPackedImageHeader(file, h));
    EXPECT_FALSE(eng::DecodePackedImage(file, h, out.data(), 256)) << "byte " << at;
  }
}

TEST(PackedImage, APictureTheGameCouldNotLoadIsNotPacked) {
  const std::vector<uint8_t> row(4 * 4, 0xFF);
  EXPECT_TRUE(eng::EncodePackedImage(0, 4, row.data(), 16).empty());
  EXPECT_TRUE(eng::EncodePackedImage(eng::MAX_PACKED_IMAGE_SIDE + 1, 1, nullptr, 0).empty());
}

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class PackedImageDrawTest : public enginetest::RenderTest {
 protected:
  PackedImageDrawTest() : RenderTest(eng::MakeOffscreenBackend(640, 360)) {}

  // The PNG of `png` packed beside it, drawn at the same size.
  eng::ImageId Packed(eng::ImageId png) {
    const eng::ImageInfo info = services().assets.Info(png);
    const std::string path = dir.File(info.name + ".kbim");
    std::string error;
    EXPECT_TRUE(eng::PackImageFile(info.path, path, error)) << error;
    return services().assets.AddImage({info.name + "_packed", path, info.width, info.height, false});
  }
  // Drawn as the window draws: from the images prepared when the scene loaded.
  enginetest::Picture Shot() {
    const std::string path = dir.File("shot.png");
    EXPECT_TRUE(engine.backend().Screenshot(engine, path));
    return enginetest::Picture(path);
  }
};

TEST_F(PackedImageDrawTest, APackedImageDrawsAsItsPngDoes) {
  // Halves of two colours, one transparent: its margin is cut off when packed. At one pixel a
  // unit the small one joins a shared page; the large one takes a texture of its own.
  const eng::ImageId small = MakeImage("small", RED, {0, 0, 0, 0}, 32, 32.0f);
  const eng::ImageId large = MakeImage("large", {0, 0, 0, 0}, BLUE, 600, 100.0f);
  const eng::ImageId smallPacked = Packed(small);
  const eng::ImageId largePacked = Packed(large);
  world().RegisterScene("S", [&](eng::World&) {
    Sprite(small, 100, -80);
    Sprite(smallPacked, 300, -80);
    Sprite(large, 100, -250);
    Sprite(largePacked, 300, -250);
  });
  world().LoadSceneNow("S");
  engine.RunFrame();
  const enginetest::Picture p = Shot();
  for (int y = 40; y < 310; ++y)
    for (int x = 40; x < 160; ++x) ASSERT_EQ(p.At(x, y), p.At(x + 200, y)) << x << "," << y;
  // Exactly where the PNG's pixels are: the small one covers x 84..115, y 64..95, red on the left.
  for (const int dx : {0, 200}) {
    SCOPED_TRACE(dx == 0 ? "PNG" : "packed");
    for (const auto& [x, y] : {std::pair{84, 64}, {99, 64}, {84, 95}, {99, 95}}) EXPECT_PIXEL(p, x + dx, y, RED);
    for (const auto& [x, y] : {std::pair{83, 80}, {100, 80}, {90, 63}, {90, 96}}) EXPECT_PIXEL(p, x + dx, y, enginetest::BLACK);
    // The large one: 100 units around (100, 250), blue on the right.
    EXPECT_PIXEL(p, 100 + dx, 201, BLUE);
    EXPECT_PIXEL(p, 149 + dx, 299, BLUE);
    EXPECT_PIXEL(p, 99 + dx, 250, enginetest::BLACK);
    EXPECT_PIXEL(p, 150 + dx, 250, enginetest::BLACK);
  }
  EXPECT_EQ(services().frameStats.lateImageLoads, 0u);
}

TEST_F(PackedImageDrawTest, ADamagedPackedImageDrawsThePlaceholderAndSaysWhy) {
  struct Case {
    const char* name;
    int pixels;  // 32: on a page; 600: a texture of its own
    bool cutShort;  // else one byte of the compressed rows changed
    const char* why;  // in the error-log line; null: any reason, so long as there is one
  };
  const Case cases[] = {
      {"cut", 32, true, nullptr},  // no longer a packed image, nor a PNG
      {"paged", 32, false, "damaged"},
      {"single", 600, false, "damaged"},
  };
  std::vector<eng::ImageId> images;
  for (const Case& c : cases) {
    const eng::ImageId packed = Packed(MakeImage(c.name, GREEN, GREEN, c.pixels, 32.0f));
    const std::string path = services().assets.Info(packed).path;
    std::vector<uint8_t> file = ReadAll(path);
    ASSERT_GT(file.size(), 48u);
    if (c.cutShort) {
      file.pop_back();
    } else {
      file[file.size() - 2] ^= 0x10;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    images.push_back(packed);
  }
  world().RegisterScene("S", [&](eng::World&) {
    for (size_t i = 0; i < images.size(); ++i) Sprite(images[i], 100.0f + 200.0f * static_cast<float>(i), -50);
  });
  world().LoadSceneNow("S");
  for (int frame = 0; frame < 2; ++frame) engine.RunFrame();
  const enginetest::Picture p = Shot();
  const auto& lines = services().errorLog.lines();
  for (size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const int x = 100 + 200 * static_cast<int>(i);
    EXPECT_GT(p.Count(x - 16, 34, x + 16, 66, [](eng::Color c) { return enginetest::Near(c, enginetest::MAGENTA); }), 200);
    const std::string name = std::string(cases[i].name) + "_packed";
    const auto said = std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      const bool reason = cases[i].why != nullptr ? l.find(cases[i].why) != std::string::npos
                                                  : l.substr(l.size() - 2) != ": ";
      return l.find('"' + name + '"') != std::string::npos && reason;
    });
    EXPECT_EQ(said, 1) << "one line, with the reason";
  }
}

}  // namespace
