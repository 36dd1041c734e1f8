// The built assets hold every set the game indexes, as far as its code indexes it, and every
// clip of the two clip sets.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets.hpp"
#include "engine/services.hpp"
#include "services/musics.hpp"
#include "services/sounds.hpp"

namespace {

// Loads the build tree's asset manifest into a fresh set of services for each test, then asks
// those services about names the game relies on. One test walks a table of image sets with the
// number of images each must supply, the other walks the clip lists of the sound and music sets.
// Both depend on SetUp having loaded the manifest first.
class BuiltAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    services.errorLog.SetQuiet(true);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so a manifest that does not
    // load is reported once and not again for every name.
    ASSERT_TRUE(services.assets.LoadManifest(std::string(KOBUSHI_BINARY_DIR) + "/app/assets/manifest.txt"));
  }
  eng::Services services;
};

TEST_F(BuiltAssets, SetsReachTheIndexesTheCodeUses) {
  struct Need {
    const char* set;
    int images;  // indexes 0 to images - 1 must all be drawn
  };
  // The count is one more than the highest index needed: 10 for player.spritePunchThree asks for
  // indexes 0 to 9.
  const Need needs[] = {
      {"player.spriteStand", 1},        {"player.spriteWalk", 2},          {"player.spriteJump", 1},
      {"player.spriteFall", 1},         {"player.spritePunchOne", 3},      {"player.spritePunchTwo", 2},
      {"player.spritePunchThree", 10},  {"player.spriteMakeBox", 5},       {"player.spriteJackHammer", 2},
      {"player.spriteMiss", 1},         {"player.spriteClear", 11},        {"player.spriteRelax", 1},
      {"player.spritePushTop", 1},      {"player.spritePushMiddle", 1},    {"player.spritePushBottom", 1},
      {"block.spritesBasic", 42},       {"block.spritesPillar", 4},        {"block.spritesEnd", 1},
      {"box.sprites", 5},               {"floatFloor.sprites", 24},        {"landingBoxEffect.sprites", 8},
      {"title.logo", 6},                {"title.back", 3},                 {"title.front", 3},
      {"ui.buttonMakeBox", 3},          {"ui.buttonMakeBoxDesabled", 3},   {"ui.buttonJackHammer", 2},
      {"backGroundCloud.spritesNormal", 4}, {"backGroundCloud.spritesFilter", 4}, {"backGroundRock.sprites", 4},
      {"laserLittleBattery.sprites", 1}, {"laserLittleBattery.sprites2", 1}, {"laserLittleBattery.spritesBreak", 3},
      {"laserLittleBattery.spritesBreak2", 2}, {"laserBigBattery.sprites", 1}, {"laserBigChargeEffect.sprites", 5},
      {"laserBigBulletLaserMain.spritesStartEnd", 2}, {"laserBigBulletRoot.spritesStartEnd", 2},
      {"player.spriteEndGetHolySword", 13}, {"goal.spritesReturnEndStage", 8}, {"attentionVmove.sprites", 3},
      {"holySword.sprites", 2},         {"treasureBox.sprites", 1},        {"treasureItem.sprites", 1},
  };
  for (const Need& n : needs) {
    // Fatal, so that Sprites is not asked for a set that is absent.
    ASSERT_TRUE(services.assets.HasSet(n.set)) << n.set;
    const eng::SpriteSet& set = services.assets.Sprites(n.set);
    // Not fatal, so one run names every missing index.
    for (int i = 0; i < n.images; ++i) EXPECT_NE(set[i], eng::NO_IMAGE) << n.set << " " << i;
  }
}

TEST_F(BuiltAssets, EveryClipOfBothSetsIsThere) {
  for (const auto& field : SOUNDS_CLIPS) EXPECT_TRUE(services.assets.HasClip(field.name)) << field.name;
  for (const auto& field : MUSICS_CLIPS) EXPECT_TRUE(services.assets.HasClip(field.name)) << field.name;
  // The log belongs to the same services SetUp used, so an error logged while loading the manifest
  // fails here too.
  EXPECT_TRUE(services.errorLog.lines().empty());
}

}  // namespace
