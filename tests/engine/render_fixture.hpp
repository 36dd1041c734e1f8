/*
 * Tests build their world through RenderTest: MakeImage writes a real PNG into a temporary folder
 * and registers it as an asset, and Sprite places it. Render then draws the world into another PNG
 * and loads that back as a Picture, whose pixels are compared with EXPECT_PIXEL or counted. Going
 * through files covers the decoding and the screenshot code along with the drawing. World y points
 * up and picture y points down, so a sprite at y -180 appears at row 180 under the default camera
 * at 640 x 360.
 */
#pragma once
// Renders a small world offscreen and reads the picture back, for the renderer's tests.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/sprite.hpp"
#include "engine/ui_build.hpp"
#include "test_support.hpp"

namespace enginetest {

constexpr eng::Color RED = {255, 0, 0, 255};
constexpr eng::Color BLUE = {0, 0, 255, 255};
constexpr eng::Color GREEN = {0, 255, 0, 255};
constexpr eng::Color BLACK = {0, 0, 0, 255};
constexpr eng::Color MAGENTA = {255, 0, 255, 255};

// A screenshot as loaded from its PNG, in RGBA.
class Picture {
 public:
  // A file that does not load leaves the surface null. Check ok() before the size or a pixel is
  // asked for, as those use the surface without a test.
  explicit Picture(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      // RGBA32 puts the bytes in the order r, g, b, a on any machine, which At relies on.
      surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
      SDL_FreeSurface(loaded);
    }
  }
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  eng::Color At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {1, 2, 3, 4};  // no pixel there
    // Rows may be padded, so the step from row to row is the pitch and not width times 4.
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    // The alpha is left out: a test sees the colour that ended up on the screen.
    return {p[0], p[1], p[2], 255};
  }
  // Pixels of the rectangle [x0, x1) x [y0, y1) for which `pick` holds.
  template <class Pick>
  int Count(int x0, int y0, int x1, int y1, Pick pick) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pick(At(x, y)) ? 1 : 0;
    return n;
  }
  // Pixels that are not black.
  int Lit(int x0, int y0, int x1, int y1) const {
    return Count(x0, y0, x1, y1, [](eng::Color c) { return c.r > 16 || c.g > 16 || c.b > 16; });
  }

 private:
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{nullptr, SDL_FreeSurface};
};

// Blending rounds differently from one driver to the next, so a channel may be off by 3. Alpha is
// not compared.
inline bool Near(eng::Color a, eng::Color b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(eng::Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// When the check fails the arguments are evaluated again for the message, so a Render() passed as
// the picture draws once more. A colour in braces needs parentheses around it, or the preprocessor
// splits it at its commas.
#define EXPECT_PIXEL(picture, x, y, color)                                                                     \
  EXPECT_TRUE(::enginetest::Near((picture).At((x), (y)), (color)))                                             \
      << "at " << (x) << "," << (y) << " got " << ::enginetest::Describe((picture).At((x), (y))) << " wanted " \
      << ::enginetest::Describe(color)

class RenderTest : public ::testing::Test {
 protected:
  // Tests that need another backend derive from this class and use the constructor below.
  RenderTest() : RenderTest(eng::MakeHeadlessBackend(640, 360)) {}
  explicit RenderTest(std::unique_ptr<eng::Backend> backend) : engine(std::move(backend)) {
    engine.services().errorLog.SetQuiet(true);
  }

  eng::Services& services() { return engine.services(); }
  eng::World& world() { return engine.world(); }

  // A PNG of `pixels` x `pixels`, left half `left` and right half `right`, drawn as
  // `units` x `units` world units.
  eng::ImageId MakeImage(const std::string& name, eng::Color left, eng::Color right, int pixels = 32,
                         float units = 32.0f) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pixels, pixels, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect l{0, 0, pixels / 2, pixels};
    // The right half takes the odd column when the side is an odd number.
    const SDL_Rect r{pixels / 2, 0, pixels - pixels / 2, pixels};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    const std::string path = dir.File(name + ".png");
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return services().assets.AddImage({name, path, units, units, false});
  }
  eng::ImageId Plain(const std::string& name, eng::Color c) { return MakeImage(name, c, c); }

  // With a parent, x and y are relative to it. The component is returned so that a test can go on
  // to change it.
  eng::SpriteRenderer& Sprite(eng::ImageId image, float x, float y, eng::GameObject* parent = nullptr) {
    eng::GameObject& o = world().Create("sprite", parent);
    o.transform.x = x;
    o.transform.y = y;
    auto& sr = o.AddComponent<eng::SpriteRenderer>();
    sr.sprite = image;
    return sr;
  }

  Picture Render(int width = 640, int height = 360) {
    // A new name for every shot, so a failed one cannot be mistaken for the picture before it.
    const std::string path = dir.File("shot" + std::to_string(shots_++) + ".png");
    EXPECT_TRUE(eng::RenderToPng(engine, path, width, height));
    Picture picture(path);
    EXPECT_TRUE(picture.ok()) << path;
    return picture;
  }

  // Declared before the engine and so destroyed after it: the image files are there as long as the
  // engine may read them.
  TempDir dir;
  eng::Engine engine;

 private:
  int shots_ = 0;
};

}  // namespace enginetest
