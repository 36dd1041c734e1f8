// The UI layer drawn offscreen: placement in view units, order, images, texts, adverts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/font.hpp"
#include "render_fixture.hpp"

namespace enginetest {
namespace {

// Tests that need real glyphs ask this first: an empty path or a path to no existing file counts
// as no font, and their ink checks are then skipped instead of failing.
bool FontAvailable() {
  const std::string path = eng::GameFontFile();
  return !path.empty() && std::filesystem::exists(path);
}

class RenderUi : public RenderTest {
 protected:
  eng::GameObject& Canvas(int sortOrder = 0) { return eng::MakeCanvas(world(), "canvas", sortOrder); }
  // The rectangle is centred on (x, y), measured from the parent's centre with y upwards. NO_IMAGE
  // leaves a plain block of the given colour.
  eng::GameObject& Fill(eng::GameObject& parent, float x, float y, float w, float h, eng::Color c) {
    return eng::MakeImage(parent, "fill", {x, y, w, h}, eng::NO_IMAGE, c);
  }
};

// Even a sprite on the Front layer with order 1000 stays under a canvas of order 0. The sprite
// covers columns 288 to 352 and the fill 300 to 340, so column 345 shows that the sprite was drawn
// at all.
TEST_F(RenderUi, ImagesDrawAboveSprites) {
  eng::SpriteRenderer& sr = Sprite(Plain("red", RED), 320, -180);
  sr.drawWidth = sr.drawHeight = 64.0f;
  sr.SetLayer("Front");
  sr.sortingOrder = 1000;
  Fill(Canvas(), 0, 0, 40, 40, GREEN);
  const Picture p = Render();
  EXPECT_PIXEL(p, 320, 180, GREEN);
  EXPECT_PIXEL(p, 345, 180, RED);
}

// Element positions add up from parent to child: 100 + 100 across and 50 + 50 up. In pixels that
// is 640 + 200 * 2 = 1040 and 90 + (180 - 100) * 2 = 250. The fill reaches 20 pixels from its
// centre, so probes at 18 and 22 lie on either side of its edge.
TEST_F(RenderUi, ViewUnitsGoThroughTheLetterbox) {
  eng::GameObject& canvas = Canvas();
  eng::GameObject& group = eng::MakeElement(canvas, "group", {100, 50, 10, 10});
  Fill(group, 100, 50, 20, 20, GREEN);  // at (200, 100) in the view
  const Picture p = Render(1280, 900);  // 2 pixels a unit, bars of 90 above and below
  EXPECT_PIXEL(p, 1040, 250, GREEN);
  EXPECT_PIXEL(p, 1040 + 18, 250 - 18, GREEN);
  EXPECT_PIXEL(p, 1040 + 22, 250, BLACK);
  EXPECT_PIXEL(p, 1040, 250 - 22, BLACK);
}

// Each case has a place of its own, so one picture answers them all. The view centre is pixel
// (320, 180): x = 100 lands on column 420, x = -200 on column 120, and y = 100 on row 80.
TEST_F(RenderUi, OrderOfCanvasesAndElements) {
  eng::GameObject& top = Canvas(2);  // made first, sorts above
  eng::GameObject& bottom = Canvas(1);
  Fill(top, 0, 0, 40, 40, RED);
  Fill(bottom, 0, 0, 40, 40, BLUE);
  // A child draws after its parent.
  eng::GameObject& parent = Fill(bottom, 100, 0, 40, 40, BLUE);
  // The child covers columns 410 to 430 of a parent that covers 400 to 440, so column 435 must
  // still show the parent's blue.
  Fill(parent, 0, 0, 20, 20, GREEN);
  // Hidden elements and their children, a disabled image, a hidden canvas.
  eng::GameObject& hidden = Fill(top, -100, 0, 20, 20, RED);
  Fill(hidden, 0, 0, 10, 10, RED);
  hidden.SetActive(false);
  // Only the image component is switched off here; the object itself stays active, unlike the
  // hidden one above.
  Fill(top, -200, 0, 20, 20, RED).GetComponent<eng::UIImage>()->enabled = false;
  eng::GameObject& off = Canvas(3);
  Fill(off, 0, 100, 20, 20, RED);
  off.SetActive(false);
  const Picture p = Render();
  EXPECT_PIXEL(p, 320, 180, RED);
  EXPECT_PIXEL(p, 420, 180, GREEN);
  EXPECT_PIXEL(p, 420 + 15, 180, BLUE);
  EXPECT_PIXEL(p, 220, 180, BLACK);
  EXPECT_PIXEL(p, 120, 180, BLACK);
  EXPECT_PIXEL(p, 320, 80, BLACK);
}

// Over the black background, alpha 128 leaves 255 * 128 / 255 = 128 of green, and the output stays
// opaque. The extra parentheses keep the macro from splitting the colour at its commas.
TEST_F(RenderUi, TranslucentFillBlends) {
  Fill(Canvas(), 0, 0, 40, 40, {0, 255, 0, 128});
  EXPECT_PIXEL(Render(), 320, 180, (eng::Color{0, 128, 0, 255}));
}

// Both boxes are 100 by 20 units. The stretched one fills columns 270 to 370, so 365 is red and
// 375 is not. The one that keeps its aspect fits the box's height and stays centred, so it is red
// 8 pixels from the middle but leaves column 365 black.
TEST_F(RenderUi, ImageSpriteStretchesOrKeepsItsAspect) {
  const eng::ImageId red = Plain("red", RED);
  eng::GameObject& canvas = Canvas();
  eng::MakeImage(canvas, "stretched", {0, 50, 100, 20}, red);
  eng::MakeImage(canvas, "kept", {0, -50, 100, 20}, red).GetComponent<eng::UIImage>()->preserveAspect = true;
  const Picture p = Render();
  EXPECT_PIXEL(p, 320 + 45, 130, RED);
  EXPECT_PIXEL(p, 320 + 55, 130, BLACK);
  EXPECT_PIXEL(p, 320, 230, RED);
  EXPECT_PIXEL(p, 320 + 8, 230, RED);
  EXPECT_PIXEL(p, 320 + 45, 230, BLACK);
}

struct TextCase {
  const char* name;
  std::string text;
  eng::TextAlign align;
  int litFrom, litTo;  // columns of the 600-unit box where ink may be: 0 left edge, 600 right
};

class RenderText : public RenderUi, public ::testing::WithParamInterface<TextCase> {};

// Asks for more than 20 lit pixels inside the allowed columns and none to the left, right, above
// or below. For Left, columns 0 to 100 of the box are pixels 20 to 120 of the picture.
TEST_P(RenderText, TextInksItsBoxOnly) {
  if (!FontAvailable()) GTEST_SKIP() << "no font file";
  const TextCase& c = GetParam();
  eng::GameObject& t = eng::MakeText(Canvas(), "text", {0, 0, 600, 100}, c.text, 24.0f, eng::Color::White());
  t.GetComponent<eng::UIText>()->align = c.align;
  const Picture p = Render();
  // The box spans pixels 20 to 620 across and 130 to 230 down.
  EXPECT_GT(p.Lit(20 + c.litFrom, 130, 20 + c.litTo, 230), 20);
  EXPECT_EQ(p.Lit(0, 0, 20 + c.litFrom, 360) + p.Lit(20 + c.litTo, 0, 640, 360), 0);
  EXPECT_EQ(p.Lit(0, 0, 640, 130) + p.Lit(0, 230, 640, 360), 0);
}

// The case's name becomes the end of the test's name, so it must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Texts, RenderText,
                         ::testing::Values(TextCase{"Latin", "Hello", eng::TextAlign::Center, 200, 400},
                                           TextCase{"Japanese", "こぶしボックス", eng::TextAlign::Center, 150, 450},
                                           TextCase{"Left", "Hi", eng::TextAlign::Left, 0, 100},
                                           TextCase{"Right", "Hi", eng::TextAlign::Right, 500, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

// The clear text's box is centred on row 180 - 140 = 40 and spans rows 10 to 70, well inside the
// strip above row 110 that must stay dark.
TEST_F(RenderUi, TextLinesBreakAndFade) {
  if (!FontAvailable()) GTEST_SKIP() << "no font file";
  eng::GameObject& canvas = Canvas();
  eng::MakeText(canvas, "two", {0, 0, 600, 100}, "A\nB", 24.0f, eng::Color::White());
  eng::MakeText(canvas, "faded", {0, 140, 600, 60}, "Gone", 24.0f, eng::Color::Clear());
  const Picture p = Render();
  EXPECT_GT(p.Lit(20, 130, 620, 180), 10);  // one line above the middle
  EXPECT_GT(p.Lit(20, 180, 620, 230), 10);  // and one below
  EXPECT_EQ(p.Lit(0, 0, 640, 110), 0);
}

// The empty configuration gives fontconfig no font folders, and unsetting the override closes the
// other way to a font. Two texts of different sizes are drawn so that a message for each would
// show in the count.
TEST_F(RenderUi, WithNoFontAtAllTextsAreLeftOutAndSaidSo) {
  WriteFile(dir.File("fonts.conf"), "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  const ScopedEnv config("FONTCONFIG_FILE", dir.File("fonts.conf").c_str());
  const ScopedEnv noOverride("KOBUSHI_FONT", nullptr);
  eng::GameObject& canvas = Canvas();
  eng::MakeText(canvas, "big", {0, 0, 600, 100}, "Hello", 24.0f, eng::Color::White());
  eng::MakeText(canvas, "small", {0, 100, 600, 60}, "Hi", 12.0f, eng::Color::White());
  const Picture p = Render();
  EXPECT_EQ(p.Lit(0, 0, 640, 360), 0);
  // Once, not once a text or a size.
  int said = 0;
  for (const std::string& line : services().errorLog.lines()) said += line.find("fontconfig") != std::string::npos;
  EXPECT_EQ(said, 1);
}

// Reports an advert as on screen for as long as it is installed, with a fixed time left. The test
// never asks for an advert to be made, so the two Create methods can return null.
class ShowingAds final : public eng::AdsClient {
 public:
  bool Initialize() override { return true; }
  std::unique_ptr<eng::Advert> CreateInterstitial(const std::string&, eng::AdCallbacks) override { return nullptr; }
  std::unique_ptr<eng::Advert> CreateRewarded(const std::string&, eng::AdCallbacks) override { return nullptr; }
  bool Showing() const override { return true; }
  double ShowingSecondsLeft() const override { return 2.5; }
};

// The panel's colour is sampled in the top bar, where the canvas never draws, and the other probes
// must match it: one in the bottom bar, one inside the view where the green fill would otherwise
// show.
TEST_F(RenderUi, ShownAdvertCoversEverything) {
  Fill(Canvas(100), 0, 0, 640, 360, GREEN);
  services().ads = std::make_unique<ShowingAds>();
  const Picture p = Render(1280, 900);
  const eng::Color panel = p.At(5, 5);  // in a bar: the panel covers the whole output
  EXPECT_FALSE(Near(panel, BLACK, 4));
  EXPECT_LT(panel.r + panel.g + panel.b, 3 * 64);
  EXPECT_PIXEL(p, 1275, 895, panel);
  EXPECT_PIXEL(p, 40, 450, panel);
  if (FontAvailable()) {
    // The panel's channels add up to less than 192, so a red above 200 can't come from it; it has
    // to be the text drawn on top.
    EXPECT_GT(p.Count(0, 200, 1280, 700, [](eng::Color c) { return c.r > 200; }), 50);
  }
}

}  // namespace
}  // namespace enginetest
