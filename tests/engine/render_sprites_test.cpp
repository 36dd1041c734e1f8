// Sprites drawn offscreen: camera mapping, letterbox, sorting, mirroring, colour, masks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "render_fixture.hpp"

namespace enginetest {
namespace {

using eng::MaskInteraction;

// The view is 640 x 360 units. It is scaled by the smaller of width / 640 and height / 360 and
// centred, and what is left over becomes black bars. A pixel is then px = width / 2 + (x -
// cameraX) * scale and py = height / 2 - (y - cameraY) * scale, the minus because world y points
// up.
struct MappingCase {
  const char* name;
  int width, height;
  float cameraX, cameraY;
  float x, y;      // sprite, world units
  int px, py;      // expected centre, pixels
  int halfPixels;  // half the sprite's drawn size
};

class RenderMapping : public RenderTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(RenderMapping, SpriteLandsWhereTheCameraAndLetterboxPutIt) {
  const MappingCase& c = GetParam();
  world().camera().x = c.cameraX;
  world().camera().y = c.cameraY;
  Sprite(Plain("red", RED), c.x, c.y);
  const Picture p = Render(c.width, c.height);
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.width(), c.width);
  EXPECT_PIXEL(p, c.px, c.py, RED);
  // Samples two pixels inside each side, and the next loop two pixels outside, which leaves room
  // for rounding at the edge itself yet pins place and size.
  for (const int d : {c.halfPixels - 2, -(c.halfPixels - 2)}) {
    EXPECT_PIXEL(p, c.px + d, c.py, RED);
    EXPECT_PIXEL(p, c.px, c.py + d, RED);
  }
  for (const int d : {c.halfPixels + 2, -(c.halfPixels + 2)}) {
    EXPECT_PIXEL(p, c.px + d, c.py, BLACK);
    EXPECT_PIXEL(p, c.px, c.py + d, BLACK);
  }
}

// For BarsAboveAndBelow the scale is 2, since 1280 / 640 is less than 900 / 360. So px = 640 +
// (100 - 320) * 2 = 200 and py = 450 - (-50 + 180) * 2 = 190, which is 90 lower than without bars.
// The sprite's 16 units from centre to side become 32 pixels. BarsAtTheSides keeps scale 1 and
// shifts px by 180 instead.
INSTANTIATE_TEST_SUITE_P(Outputs, RenderMapping,
                         ::testing::Values(MappingCase{"OneToOne", 640, 360, 320, -180, 100, -50, 100, 50, 16},
                                           MappingCase{"Doubled", 1280, 720, 320, -180, 100, -50, 200, 100, 32},
                                           MappingCase{"BarsAboveAndBelow", 1280, 900, 320, -180, 100, -50, 200, 190,
                                                       32},
                                           MappingCase{"BarsAtTheSides", 1000, 360, 320, -180, 100, -50, 280, 50, 16},
                                           MappingCase{"CameraMoved", 640, 360, 0, 0, 10, 20, 330, 160, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, NothingDrawsIntoTheBars) {
  const eng::ImageId red = Plain("red", RED);
  // At scale 2 this sprite would cover rows 58 to 122, and the view begins at row 90. Row 85 is
  // therefore black because of the clipping, not because the sprite ends there.
  Sprite(red, 320.0f, 0.0f);               // straddles the top edge of the view
  Sprite(red, 0.0f, -180.0f);              // straddles the left edge
  const Picture tall = Render(1280, 900);  // bars of 90 above and below
  EXPECT_PIXEL(tall, 640, 85, BLACK);
  EXPECT_PIXEL(tall, 640, 95, RED);
  // The same from the side: the sprite would cover columns 164 to 196, the view begins at 180.
  const Picture wide = Render(1000, 360);  // bars of 180 left and right
  EXPECT_PIXEL(wide, 175, 180, BLACK);
  EXPECT_PIXEL(wide, 185, 180, RED);
}

struct SmoothingCase {
  const char* name;
  int width, height;  // output
  // Divided by the 32 units it gives the image's pixels a unit: 32 makes 1, 64 makes 2.
  int pixels;         // image side, drawn as 32 units
  bool smooth;
};

class RenderSmoothing : public RenderTest, public ::testing::WithParamInterface<SmoothingCase> {};

// Images made with fewer pixels a unit than the output draws, and than the art's 2, blend
// across the red/blue edge; every other image keeps hard edges at any window size.
TEST_P(RenderSmoothing, OnlyImagesMagnifiedBelowTheArtsSizeBlend) {
  const SmoothingCase& c = GetParam();
  Sprite(MakeImage("halves", RED, BLUE, c.pixels, 32.0f), 320, -180);
  const Picture p = Render(c.width, c.height);
  ASSERT_TRUE(p.ok());
  // All the outputs have the view's shape, so there are no bars and 16 units are width * 16 / 640.
  const int half = c.width / 40;  // 16 units in pixels
  // Counts along a single row through the middle, leaving out two pixels at either end so that the
  // sprite's border with the black ground is not taken for a blend. At 1280 wide this is columns
  // 610 to 669.
  const int mixed = p.Count(c.width / 2 - half + 2, c.height / 2, c.width / 2 + half - 2, c.height / 2 + 1,
                            [](eng::Color k) { return !Near(k, RED) && !Near(k, BLUE); });
  if (c.smooth) {
    EXPECT_GT(mixed, 0);
  } else {
    EXPECT_EQ(mixed, 0);
  }
  // Halfway between the edge of the colours and the border, where the colour is pure whether the
  // image blends or not.
  EXPECT_PIXEL(p, c.width / 2 - half / 2, c.height / 2, RED);
  EXPECT_PIXEL(p, c.width / 2 + half / 2, c.height / 2, BLUE);
}

// HalfTheArtsPixels has 1 pixel a unit while 2 are drawn and the art has 2, so it blends.
// HugeWindowTheArtsPixels is magnified too, 2 pixels a unit drawn as 4, but is not below the art's
// 2 and keeps hard edges. OneToOne is below the art's size yet not magnified, so it stays hard as
// well.
INSTANTIATE_TEST_SUITE_P(Outputs, RenderSmoothing,
                         ::testing::Values(SmoothingCase{"OneToOne", 640, 360, 32, false},
                                           SmoothingCase{"HalfTheArtsPixels", 1280, 720, 32, true},
                                           SmoothingCase{"TheArtsPixels", 1280, 720, 64, false},
                                           SmoothingCase{"HugeWindowTheArtsPixels", 2560, 1440, 64, false},
                                           SmoothingCase{"HugeWindowHalfTheArtsPixels", 2560, 1440, 32, true},
                                           SmoothingCase{"MinifiedOnTheSmallestWindow", 640, 360, 64, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sprite A is red and made first, B is blue; both cover the same spot, and top is the colour that
// must be seen there.
struct SortCase {
  const char* name;
  const char* layerA;
  int orderA;
  const char* layerB;
  int orderB;
  eng::Color top;
};

class RenderSorting : public RenderTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(RenderSorting, TopmostSpriteWins) {
  const SortCase& c = GetParam();
  eng::SpriteRenderer& a = Sprite(Plain("red", RED), 320, -180);  // made first
  eng::SpriteRenderer& b = Sprite(Plain("blue", BLUE), 320, -180);
  // Set after both exist, so the outcome rests on layer and order and, when those are equal, on
  // which was made first.
  a.SetLayer(c.layerA);
  a.sortingOrder = c.orderA;
  b.SetLayer(c.layerB);
  b.sortingOrder = c.orderB;
  EXPECT_PIXEL(Render(), 320, 180, c.top);
}

// The layer decides first, then the order within it, then the later one made. In LayerBeatsOrder
// an order of 100 in "Background" still loses to 0 in "Object".
INSTANTIATE_TEST_SUITE_P(Orders, RenderSorting,
                         ::testing::Values(SortCase{"HigherOrder", "Object", 0, "Object", 1, BLUE},
                                           SortCase{"LowerOrder", "Object", 2, "Object", 1, RED},
                                           SortCase{"LayerBeatsOrder", "Object", 0, "Background", 100, RED},
                                           SortCase{"BehindObjectIsBehind", "BehindObject", 50, "Object", 0, BLUE},
                                           SortCase{"LaterMadeWinsATie", "Object", 3, "Object", 3, BLUE}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MirrorCase {
  const char* name;
  bool flipX;
  float scaleX;
  float parentScaleX;
  float rotation;
  // 8 is the middle of a half 16 pixels wide. The doubled picture is sampled at 24, which lies
  // outside a picture of normal size and so proves the scale as well as the mirroring.
  int reach;  // pixels left and right of the centre that are sampled
  eng::Color left, right;
};

class RenderMirroring : public RenderTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(RenderMirroring, HalvesLandOnTheExpectedSides) {
  const MirrorCase& c = GetParam();
  // The parent stands at the view's centre and the sprite at its origin, so a mirrored parent
  // swaps the halves without moving the sprite.
  eng::GameObject& parent = world().Create("parent");
  parent.transform.x = 320;
  parent.transform.y = -180;
  parent.transform.scaleX = c.parentScaleX;
  eng::SpriteRenderer& sr = Sprite(MakeImage("halves", RED, BLUE), 0, 0, &parent);
  sr.flipX = c.flipX;
  sr.gameObject().transform.scaleX = c.scaleX;
  sr.gameObject().transform.rotation = c.rotation;
  const Picture p = Render();
  EXPECT_PIXEL(p, 320 - c.reach, 180, c.left);
  EXPECT_PIXEL(p, 320 + c.reach, 180, c.right);
}

// Each mirroring swaps the halves, so two of them cancel: flipX with a scale of -1 looks like the
// plain picture. A half turn swaps them too.
INSTANTIATE_TEST_SUITE_P(Cases, RenderMirroring,
                         ::testing::Values(MirrorCase{"Plain", false, 1, 1, 0, 8, RED, BLUE},
                                           MirrorCase{"FlipX", true, 1, 1, 0, 8, BLUE, RED},
                                           MirrorCase{"NegativeScale", false, -1, 1, 0, 8, BLUE, RED},
                                           MirrorCase{"FlipAndNegativeScaleCancel", true, -1, 1, 0, 8, RED, BLUE},
                                           MirrorCase{"MirroredParent", false, 1, -1, 0, 8, BLUE, RED},
                                           MirrorCase{"DoubledAndMirrored", false, -2, 1, 0, 24, BLUE, RED},
                                           MirrorCase{"HalfTurn", false, 1, 1, 180, 8, BLUE, RED}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, QuarterTurnIsCounterClockwise) {
  // With y pointing up, a quarter turn takes the point (-8, 0) to (0, -8), which is 8 rows below
  // the centre, at 188.
  Sprite(MakeImage("halves", RED, BLUE), 320, -180).gameObject().transform.rotation = 90.0f;
  const Picture p = Render();
  EXPECT_PIXEL(p, 320, 188, RED);  // the left half turns to the bottom
  EXPECT_PIXEL(p, 320, 172, BLUE);
}

TEST_F(RenderTest, DrawnSizeReplacesTheImageSize) {
  eng::SpriteRenderer& sr = Sprite(Plain("red", RED), 320, -180);
  // Half of 100 is 50, so 48 from the centre is inside and 52 is not. Half of 10 is 5, so 7 rows
  // down is already outside, where the image's own 32 would still cover it.
  sr.drawWidth = 100.0f;
  sr.drawHeight = 10.0f;
  const Picture p = Render();
  EXPECT_PIXEL(p, 320 + 48, 180, RED);
  EXPECT_PIXEL(p, 320 + 52, 180, BLACK);
  EXPECT_PIXEL(p, 320, 180 + 7, BLACK);
}

struct ColourCase {
  const char* name;
  eng::Color tint;
  eng::Color seen;
};

class RenderColour : public RenderTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(RenderColour, TintAndAlphaModulateTheImage) {
  // On a white image the tint itself is what appears.
  Sprite(Plain("white", eng::Color::White()), 320, -180).color = GetParam().tint;
  EXPECT_PIXEL(Render(), 320, 180, GetParam().seen);
}

// HalfAlpha over black gives 255 * 128 / 255 = 128. An alpha of 0 leaves the black ground as it
// was.
INSTANTIATE_TEST_SUITE_P(Colours, RenderColour,
                         ::testing::Values(ColourCase{"Tint", {0, 200, 0, 255}, {0, 200, 0, 255}},
                                           ColourCase{"HalfAlpha", {255, 0, 0, 128}, {128, 0, 0, 255}},
                                           ColourCase{"Transparent", {255, 255, 255, 0}, BLACK}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, HiddenSpritesAreNotDrawn) {
  const eng::ImageId red = Plain("red", RED);
  // Five ways to be hidden, each at its own column: inactive, child of an inactive parent,
  // disabled component, no image, and waiting to be destroyed.
  Sprite(red, 100, -100).gameObject().SetActive(false);
  eng::GameObject& hiddenParent = world().Create("parent");
  hiddenParent.SetActive(false);
  Sprite(red, 200, -100, &hiddenParent);
  Sprite(red, 300, -100).enabled = false;
  Sprite(eng::NO_IMAGE, 400, -100);
  eng::SpriteRenderer& doomed = Sprite(red, 500, -100);
  world().Destroy(doomed.gameObject());  // pending until the frame ends
  const Picture p = Render();
  for (const int x : {100, 200, 300, 400, 500}) EXPECT_PIXEL(p, x, 100, BLACK);
}

// Sprite: 64 x 64 at the view centre (pixels 288 to 352). Mask: 32 x 32 to its right
// (pixels 320 to 352, 164 to 196).
struct MaskCase {
  const char* name;
  MaskInteraction interaction;
  // A mask covers the orders above backOrder up to and including frontOrder. The sprite has order
  // 5: a mask of 5 and 4 covers it, one of 4 and 3 or of 6 and 5 does not.
  int frontOrder, backOrder;
  bool maskActive;
  eng::Color inMask, outOfMask;
};

class MaskTest : public RenderTest {
 protected:
  eng::SpriteMask& Mask(eng::ImageId image, float x, int frontOrder, int backOrder) {
    eng::GameObject& m = world().Create("mask");
    m.transform.x = x;
    m.transform.y = -180;
    auto& mask = m.AddComponent<eng::SpriteMask>();
    mask.sprite = image;
    mask.frontOrder = frontOrder;
    mask.backOrder = backOrder;
    return mask;
  }
  // Drawn at 64 x 64 so that it reaches beyond the mask on three sides, which leaves places both
  // inside and outside to sample.
  eng::SpriteRenderer& Masked(MaskInteraction interaction, eng::Color color) {
    eng::SpriteRenderer& sr = Sprite(Plain("white", eng::Color::White()), 320, -180);
    sr.drawWidth = sr.drawHeight = 64.0f;
    sr.sortingOrder = 5;
    sr.color = color;
    sr.maskInteraction = interaction;
    return sr;
  }
};

class RenderMasks : public MaskTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RenderMasks, SpriteShowsOnlyWhereItsMaskAllows) {
  const MaskCase& c = GetParam();
  Masked(c.interaction, RED);
  // The mask's own green must not appear anywhere: its image gives the shape and nothing else.
  Mask(Plain("mask", GREEN), 336, c.frontOrder, c.backOrder).gameObject().SetActive(c.maskActive);
  const Picture p = Render();
  EXPECT_PIXEL(p, 336, 180, c.inMask);
  EXPECT_PIXEL(p, 300, 180, c.outOfMask);
  // Row 150 is between the sprite's top at 148 and the mask's top at 164, so the mask is bounded
  // in height as well as in width.
  EXPECT_PIXEL(p, 336, 150, c.outOfMask);  // above the mask, inside the sprite
}

// A sprite that shows inside a mask is hidden altogether when no active mask covers its order, and
// one that shows outside is then drawn whole. Without an interaction a mask that covers its order
// changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderMasks,
    ::testing::Values(MaskCase{"Inside", MaskInteraction::VisibleInsideMask, 5, 4, true, RED, BLACK},
                      MaskCase{"InsideNotCovered", MaskInteraction::VisibleInsideMask, 4, 3, true, BLACK, BLACK},
                      MaskCase{"InsideMaskHidden", MaskInteraction::VisibleInsideMask, 5, 4, false, BLACK, BLACK},
                      MaskCase{"Outside", MaskInteraction::VisibleOutsideMask, 5, 4, true, BLACK, RED},
                      MaskCase{"OutsideNotCovered", MaskInteraction::VisibleOutsideMask, 6, 5, true, RED, RED},
                      MaskCase{"NoInteraction", MaskInteraction::None, 5, 4, true, RED, RED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaskTest, OverlappingMasksBlendATranslucentSpriteOnce) {
  Masked(MaskInteraction::VisibleInsideMask, {255, 0, 0, 128});
  const eng::ImageId mask = Plain("mask", GREEN);
  // Covers columns 314 to 346, the next one 326 to 358, so they share 326 to 346.
  Mask(mask, 330, 5, 4);
  Mask(mask, 342, 5, 4);
  const Picture p = Render();
  // Drawing the sprite once for each mask would blend it twice here and give about 192 in red
  // instead of 128.
  EXPECT_PIXEL(p, 336, 180, (eng::Color{128, 0, 0, 255}));  // in both boxes
  EXPECT_PIXEL(p, 318, 180, (eng::Color{128, 0, 0, 255}));  // in the first only
  EXPECT_PIXEL(p, 300, 180, BLACK);
}

TEST_F(MaskTest, MaskWithoutAnImageShowsNothing) {
  Masked(MaskInteraction::VisibleInsideMask, RED);
  Mask(eng::NO_IMAGE, 336, 5, 4);
  // The area is larger than the sprite's 288 to 352 by 148 to 212, so no part of it can escape the
  // count. A mask without an image has no shape, and the sprite is hidden everywhere, not left
  // unmasked.
  EXPECT_EQ(Render().Lit(280, 140, 360, 220), 0);
}

// Counts the log lines that contain the word, so other messages do not disturb the test.
int LinesNaming(const eng::ErrorLog& log, const std::string& word) {
  const auto& lines = log.lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(word) != std::string::npos; }));
}

TEST_F(RenderTest, MissingImageDrawsThePlaceholderAndLogsOnce) {
  const eng::ImageId ghost = services().assets.AddImage({"ghost", dir.File("missing.png"), 32, 32, false});
  Sprite(ghost, 100, -50).color = {0, 0, 0, 255};  // a tint must not hide it
  Sprite(services().assets.placeholder(), 300, -50);
  // Drawn twice because the failure must be logged for the first picture and not again for the
  // next.
  for (int i = 0; i < 2; ++i) {
    const Picture p = Render();
    // The box is the sprite's 32 x 32 pixels around (100, 50), 1024 in all. A checker has magenta
    // on a good part of them, so both bounds leave a wide margin.
    const int magenta = p.Count(84, 34, 116, 66, [](eng::Color c) { return Near(c, MAGENTA); });
    EXPECT_GT(magenta, 200);
    EXPECT_LT(magenta, 32 * 32 - 200);  // a checker, not a plain fill
    EXPECT_GT(p.Lit(284, 34, 316, 66), 200);
  }
  EXPECT_EQ(LinesNaming(services().errorLog, "ghost"), 1);
  EXPECT_EQ(LinesNaming(services().errorLog, "renderer"), 1);  // the assets' own placeholder is no news
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(RenderTest, APivotPutsThatPointOfThePictureAtThePosition) {
  // 32 x 32 units at 640 x 360 pixels: one pixel a unit; (100, -50) is pixel (100, 50).
  eng::SpriteRenderer& topLeft = Sprite(Plain("red", RED), 100.0f, -50.0f);
  // The pivot is a fraction of the picture's size counted from its lower left, so (0, 1) is the
  // top-left corner. The picture then covers columns 100 to 132 and rows 50 to 82, where a centred
  // one would begin at 84 and 34.
  topLeft.pivotX = 0.0f;
  topLeft.pivotY = 1.0f;
  const Picture p = Render(640, 360);
  ASSERT_TRUE(p.ok());
  EXPECT_PIXEL(p, 102, 52, RED);     // just inside its top-left corner
  EXPECT_PIXEL(p, 129, 79, RED);     // just inside its bottom-right corner
  EXPECT_PIXEL(p, 97, 52, BLACK);    // nothing left of the position
  EXPECT_PIXEL(p, 102, 47, BLACK);   // nor above it
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(RenderTest, APivotTurnsWithThePicture) {
  // A picture hanging from its right edge, turned a quarter to the left: it hangs below the
  // position, as a beam pointing down from its battery.
  eng::SpriteRenderer& beam = Sprite(Plain("red", RED), 100.0f, -50.0f);
  // Unturned, the picture would reach 32 pixels to the left of the position. A quarter turn
  // counter-clockwise swings that side down, to rows 50 to 82 and columns 84 to 116. Turning about
  // the centre of the picture instead would put it in another place.
  beam.pivotX = 1.0f;
  beam.gameObject().transform.rotation = 90.0f;
  const Picture p = Render(640, 360);
  ASSERT_TRUE(p.ok());
  EXPECT_PIXEL(p, 100, 53, RED);    // just below the position
  EXPECT_PIXEL(p, 100, 79, RED);    // down to its far end
  EXPECT_PIXEL(p, 100, 47, BLACK);  // nothing above the position
  EXPECT_PIXEL(p, 100, 85, BLACK);
  EXPECT_PIXEL(p, 88, 66, RED);     // still 32 across, centred on the position
  EXPECT_PIXEL(p, 118, 66, BLACK);
}

}  // namespace
}  // namespace enginetest
