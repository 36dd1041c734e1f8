// The sprite and clip lists, and the manifest made of them.
#include <gtest/gtest.h>

#include "asset_tools/manifest.hpp"
#include "asset_tools/text.hpp"
#include "tools/expect_parse_error.hpp"

// These tests turn short literal lists into parsed sprites and clips, then into manifest text.
// Each one feeds text to ParseSpriteList or ParseClipList and checks the result or the error; the
// last passes both results to FormatManifest. Rejected sprite lists go through ExpectParseErrorAt,
// so the reported line matters as well as the throw, while rejected clip lists need only throw.
TEST(SpriteList, SetsKeepIndexesGapsAndSharedImages) {
  const atools::SpriteList list = atools::ParseSpriteList(
      "# comment\n"
      "spritesBasic 0 block 32 32\n"
      "spritesBasic 3 vase  32 48\n"
      "playerStand  0 player_stand 32 32\n"
      "spritesBasic 1 block 32 32   # the same image at a second index\n");
  // Four entries give three images: the second block line repeats the same size, so it adds a set
  // entry but no image.
  ASSERT_EQ(list.images.size(), 3u);
  EXPECT_EQ(list.images[0].name, "block");
  EXPECT_EQ(list.images[1].name, "vase");
  EXPECT_EQ(list.images[1].height, 48);
  EXPECT_EQ(list.images[2].name, "player_stand");
  ASSERT_EQ(list.sets.size(), 2u);
  EXPECT_EQ(list.sets[0].name, "spritesBasic");
  // Entries are placed by index, not by order in the text. Index 1 comes last yet lands second,
  // and index 2, which no line gives, stays an empty name.
  EXPECT_EQ(list.sets[0].images, (std::vector<std::string>{"block", "block", "", "vase"}));
  EXPECT_EQ(list.sets[1].images, (std::vector<std::string>{"player_stand"}));
}

TEST(SpriteList, BigPicturesMayTakeFewerPixelsAUnit) {
  const atools::SpriteList list = atools::ParseSpriteList("sky 0 sky 640 360 2\nsky 1 sky 640 360 2\nb 0 block 32 32\n");
  ASSERT_EQ(list.images.size(), 2u);
  EXPECT_EQ(list.images[0].pixelsPerUnit, 2);
  EXPECT_EQ(list.images[1].pixelsPerUnit, 0);  // the build's default
}

TEST(SpriteList, MistakesNameTheirLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"a 0 block 32 32\nb 0 block 16 32\n", 2},  // one image, two sizes
      {"a 0 block 32 32\na 0 vase 32 32\n", 2},   // one index twice
      {"a 0 Block 32 32\n", 1},                    // not a snake_case file stem
      {"a 0 - 32 32\n", 1},
      {"a -1 block 32 32\n", 1},
      {"a 0 block 32\n", 1},
      {"a 0 block 0 32\n", 1},
      {"a 0 block 32.5 32\n", 1},
      {"a 100000 block 32 32\n", 1},
      {"a 0 block 32 32 0\n", 1},                  // pixels per unit 1 to 8
      {"a 0 block 32 32 9\n", 1},
      {"a 0 block 32 32 2\nb 0 block 32 32\n", 2},  // one image, two densities
  };
  for (const Case& c : cases) ExpectParseErrorAt(atools::ParseSpriteList, c.text, c.line);
}

TEST(ClipList, SourcesRenderBesideThemAsWav) {
  const auto clips = atools::ParseClipList("punchSE sounds/punch_se.sfx\nbgm_end music/bgm_end.score\n");
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0].name, "punchSE");
  EXPECT_EQ(clips[0].output, "sounds/punch_se.wav");
  EXPECT_EQ(clips[1].output, "music/bgm_end.wav");
  // The bad lists repeat a clip name, use a .wav source, climb out with .., start at the root, put
  // a hyphen in the name or add a third word.
  for (const char* bad : {"a x.sfx\na y.sfx\nb x.sfx\n", "a x.wav\n", "a ../x.sfx\n", "a /x.sfx\n", "a-b x.sfx\n",
                          "a x.sfx y\n", "a x.sfx\na y.score\na z.sfx\n"}) {
    EXPECT_THROW(atools::ParseClipList(bad), atools::ParseError) << bad;
  }
}

TEST(Manifest, ListsImagesSetsAndClipsInTheEngineFormat) {
  const atools::SpriteList sprites = atools::ParseSpriteList("s 0 block 32 32\ns 2 vase 32 48\nt 0 vase 32 48\n");
  const auto clips = atools::ParseClipList("punchSE sounds/punch_se.sfx\n");
  // The numbers in the third argument pair with the clips by position and print with four
  // decimals. The gap at index 1 of s is written as -, a word the parser refuses as an image name.
  EXPECT_EQ(atools::FormatManifest(sprites, clips, {0.25}),
            "# Written by the asset build; edit assets/sprites.txt and assets/clips.txt instead.\n"
            "image block images/block.kbim 32 32\n"
            "image vase images/vase.kbim 32 48\n"
            "set s block - vase\n"
            "set t vase\n"
            "clip punchSE sounds/punch_se.wav 0.2500\n");
}
