// The title picture: its version, images, layout, drift, fades and the blinking start text.
#include <gtest/gtest.h>

#include "engine/sprite.hpp"
#include "front/front_images.hpp"
#include "front/title_screen_layout.hpp"
#include "front_test_support.hpp"

namespace fronttest {
namespace {

// Checks the title picture by reading TitleManager's layers, colours and counters after a known
// number of frames. Preferences and the shared scene flag are set before the title loads, because
// set-up picks the version, images and layout from them. OpenTitle already runs one animation
// step, so later expectations count from there; RunUntilCount then advances to a given count, and
// Step to a given number of frames. Loops over cases reload the scene in the same world, and
// preferences not rewritten carry over from case to case.
class TitleAnimation : public FrontTest {
 protected:
  eng::ImageId Image(const char* set, int index) { return services.assets.Image(set, index); }
  eng::SpriteRenderer& Sprite(const TitleManager::Layer& layer) { return *layer.sprite.get(); }
  bool StartShown(const TitleManager& tm) { return tm.imageTextStart->activeSelf(); }
};

// One row of expected set-up results. Image fields are indices within their own image set, and the
// positions are those before any drift.
struct VersionCase {
  int lastPlayStage;
  int version;
  // Images of back, middle, character, front; -1 is none.
  int back, middle, chara, front;
  float backX, backY, charaX, charaY, frontX, frontY;
  eng::Color startColour;
};

// The rows sit on both sides of each version boundary: 13 and 14, 21 and 22, then 23, which falls
// back to version 1.
const VersionCase VERSIONS[] = {
    {13, 1, 0, -1, 0, 0, -120, 0, -295, 0, -360, 0, {245, 121, 92, 255}},
    {14, 2, 1, 0, 1, 1, 0, -720, 0, 160, 0, -1080, {224, 175, 97, 255}},
    {21, 2, 1, 0, 1, 1, 0, -720, 0, 160, 0, -1080, {224, 175, 97, 255}},
    {22, 3, 2, -1, -1, 2, -180, 0, 0, 0, 0, 0, {212, 100, 141, 255}},
    {23, 1, 0, -1, 0, 0, -120, 0, -295, 0, -360, 0, {245, 121, 92, 255}},
};

TEST_F(TitleAnimation, VersionImagesAndLayoutFollowTheLastStagePlayed) {
  for (const VersionCase& c : VERSIONS) {
    SCOPED_TRACE(c.lastPlayStage);
    prefs().SetInt("LAST_PLAY_STAGE_NO", c.lastPlayStage);
    world.LoadSceneNow(front::TITLE_SCENE);
    TitleManager& tm = *world.FindComponent<TitleManager>();
    // SetUp is called directly instead of through OpenTitle, whose first frame also moves the
    // layers: the back would then stand at -119.9 rather than -120.
    tm.SetUp();
    EXPECT_EQ(tm.titleVersion, c.version);
    auto image = [&](const char* set, int index) { return index < 0 ? eng::NO_IMAGE : Image(set, index); };
    EXPECT_EQ(Sprite(tm.titleBack).sprite, image(front::images::TITLE_BACK, c.back));
    EXPECT_EQ(Sprite(tm.titleMiddle).sprite, image(front::images::TITLE_MIDDLE, c.middle));
    EXPECT_EQ(Sprite(tm.titleChara).sprite, image(front::images::TITLE_CHARA, c.chara));
    EXPECT_EQ(Sprite(tm.titleFront).sprite, image(front::images::TITLE_FRONT, c.front));
    EXPECT_FLOAT_EQ(tm.titleBack.object->transform.x, c.backX);
    EXPECT_FLOAT_EQ(tm.titleBack.object->transform.y, c.backY);
    EXPECT_FLOAT_EQ(tm.titleChara.object->transform.x, c.charaX);
    EXPECT_FLOAT_EQ(tm.titleChara.object->transform.y, c.charaY);
    EXPECT_FLOAT_EQ(tm.titleFront.object->transform.x, c.frontX);
    EXPECT_FLOAT_EQ(tm.titleFront.object->transform.y, c.frontY);
    EXPECT_EQ(tm.imageImageTextStart->color, c.startColour);
    EXPECT_EQ(Sprite(tm.titleLogo).color.a, 0);
    EXPECT_EQ(Sprite(tm.titleChara).color.a, 0);
    EXPECT_FALSE(StartShown(tm));
    // Version 2's start text stands 16 to the right of the others'.
    EXPECT_FLOAT_EQ(tm.imageTextStart->transform.x, front::START_TEXT_X + (c.version == 2 ? 16.0f : 0.0f));
  }
}

TEST_F(TitleAnimation, TheFilterChangesVersionOneOnly) {
  prefs().SetInt("MODE_FILTER", 1);
  // Stage 1 gives version 1 and stage 14 version 2, so the second pass shows the stored filter
  // mode leaving another version's images and colour alone.
  for (int lastPlay : {1, 14}) {
    SCOPED_TRACE(lastPlay);
    prefs().SetInt("LAST_PLAY_STAGE_NO", lastPlay);
    TitleManager& tm = OpenTitle();
    const bool filter = tm.titleVersion == 1;
    EXPECT_EQ(Sprite(tm.titleBack).sprite,
              filter ? Image(front::images::TITLE_BACK_FILTER, 0) : Image(front::images::TITLE_BACK, 1));
    EXPECT_EQ(tm.imageImageTextStart->sprite,
              Image(front::images::START_TEXT, filter ? front::images::START_TEXT_FILTER : front::images::START_TEXT_NORMAL));
    const eng::Color expected = filter ? eng::Color{228, 212, 171, 255} : eng::Color{224, 175, 97, 255};
    EXPECT_EQ(tm.imageImageTextStart->color, expected);
  }
}

TEST_F(TitleAnimation, TheLogoFollowsVersionAndLanguage) {
  struct Case {
    int lastPlay, language, logo;
  };
  // The logos come in pairs by version, with language 2 on the even index and any other tested
  // value on the odd one. Stage 14 is version 2, so language 2 expects 2 and language 1 expects 3;
  // the unset-like 0 and the unknown 7 both expect 1.
  const Case cases[] = {{0, 1, 1}, {0, 2, 0}, {0, 0, 1}, {0, 7, 1}, {14, 1, 3}, {14, 2, 2}, {22, 1, 5}, {22, 2, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lastPlay << " " << c.language);
    prefs().SetInt("LAST_PLAY_STAGE_NO", c.lastPlay);
    prefs().SetInt("LANGUAGE", c.language);
    TitleManager& tm = OpenTitle();
    EXPECT_EQ(Sprite(tm.titleLogo).sprite, Image(front::images::TITLE_LOGO, c.logo));
  }
}

TEST_F(TitleAnimation, TheStartTextBlinksFromItsFirstFrame) {
  struct Case {
    int lastPlay, firstShown;
  };
  for (const Case& c : {Case{0, 721}, Case{14, 721}, Case{22, 811}}) {
    SCOPED_TRACE(c.lastPlay);
    prefs().SetInt("LAST_PLAY_STAGE_NO", c.lastPlay);
    TitleManager& tm = OpenTitle();
    // The frame before the first is tested because 720 and 810 are multiples of 90, where the
    // blink rule alone would already show the text; the start threshold must hold it back.
    RunUntilCount(tm, c.firstShown - 1);
    EXPECT_FALSE(StartShown(tm));
    int shown = 0;
    for (int count = c.firstShown; count < c.firstShown + 900; ++count) {
      RunUntilCount(tm, count);
      // Remainders 0 to 60 are shown and 61 to 89 hidden. Starting at 721, remainder 1, the text
      // stays up through 780, hides from 781 to 809 and returns at 810.
      const bool expected = count % 90 <= 60;
      ASSERT_EQ(StartShown(tm), expected) << "count " << count;
      shown += expected ? 1 : 0;
    }
    // The 900 counts cover ten whole periods, so the starting remainder doesn't matter: 10 times
    // 61 is 610.
    EXPECT_EQ(shown, 610);  // 61 of every 90 frames
  }
}

TEST_F(TitleAnimation, CharacterAndLogoFadeInAfterTheirFrames) {
  TitleManager& tm = OpenTitle();
  // RunUntilCount returns after the step at that count has run, so this sees the result of step
  // 120 and the next call that of step 121, the first to raise the alpha.
  RunUntilCount(tm, 120);
  EXPECT_EQ(Sprite(tm.titleChara).color.a, 0);
  RunUntilCount(tm, 121);
  EXPECT_GT(Sprite(tm.titleChara).color.a, 0);
  RunUntilCount(tm, 420);
  EXPECT_EQ(Sprite(tm.titleChara).color.a, 255);
  EXPECT_EQ(Sprite(tm.titleLogo).color.a, 0);
  // The logo is still clear after step 420, when the character is already opaque; 200 counts past
  // 421 its fade must be complete.
  RunUntilCount(tm, 421 + 200);
  EXPECT_EQ(Sprite(tm.titleLogo).color.a, 255);
  EXPECT_GE(tm.transLogo, 1.0f);
}

TEST_F(TitleAnimation, LayersDriftUntilTheBackReachesItsEnd) {
  TitleManager& tm = OpenTitle();
  // OpenTitle has already run one step, which moves the back by 0.1 and the front by 0.3.
  const float backStart = -120.0f + 0.1f;
  EXPECT_NEAR(tm.titleBack.object->transform.x, backStart, 1e-4);
  EXPECT_NEAR(tm.titleFront.object->transform.x, -360.0f + 0.3f, 1e-4);
  // From -120 to 120 at 0.1 a step takes about 2400 steps, so 2500 passes the end with some to
  // spare. The upper bound leaves room for one step of overshoot and float rounding.
  Step(2500);
  const float backEnd = tm.titleBack.object->transform.x;
  EXPECT_GE(backEnd, 120.0f);
  EXPECT_LT(backEnd, 120.2f);
  const float frontEnd = tm.titleFront.object->transform.x;
  // The back's arrival stops the front as well. Exact equality is right here, since a halted layer
  // has nothing more added to it.
  Step(10);
  EXPECT_EQ(tm.titleBack.object->transform.x, backEnd);
  EXPECT_EQ(tm.titleFront.object->transform.x, frontEnd);
}

TEST_F(TitleAnimation, VersionThreeFadesTheFrontAway) {
  prefs().SetInt("LAST_PLAY_STAGE_NO", 22);
  TitleManager& tm = OpenTitle();
  EXPECT_LT(Sprite(tm.titleFront).color.a, 255);
  // With OpenTitle's step this makes 199, and the image is still there; after five more it must be
  // gone, which puts the end of the fade at about 200 steps.
  Step(198);
  EXPECT_NE(Sprite(tm.titleFront).sprite, eng::NO_IMAGE);
  Step(5);
  EXPECT_EQ(Sprite(tm.titleFront).sprite, eng::NO_IMAGE);
  EXPECT_EQ(Sprite(tm.titleFront).color.a, 0);
}

TEST_F(TitleAnimation, TheScreenTapOpensTheMenuFromCountTen) {
  TitleManager& tm = OpenTitle();
  // The count is only 1 after OpenTitle, too early for the tap to be accepted.
  EXPECT_FALSE(Tap("ButtonScreenTap"));
  EXPECT_FALSE(Shown("CanvasMenu"));
  RunUntilCount(tm, 10);
  EXPECT_TRUE(Tap("ButtonScreenTap"));
  EXPECT_TRUE(Shown("CanvasMenu"));
  EXPECT_FALSE(Shown("ButtonScreenTap"));
  EXPECT_EQ(tm.countSecretCommand, 1);
  ASSERT_TRUE(Tap("ButtonCloseMenu"));
  EXPECT_FALSE(Shown("CanvasMenu"));
  EXPECT_TRUE(Shown("ButtonScreenTap"));
}

TEST_F(TitleAnimation, BackFromAStageTheMenuOpensAndTheCountIsHeld) {
  prefs().SetInt("LAST_PLAY_STAGE_NO", 22);
  // Set before loading, the flag makes the title open with its menu up and without version 3's
  // front image, which otherwise takes some 200 steps to fade.
  TitleManager::changeSceneFlag = true;
  TitleManager& tm = OpenTitle();
  EXPECT_TRUE(Shown("CanvasMenu"));
  EXPECT_FALSE(Shown("ButtonScreenTap"));
  EXPECT_EQ(tm.countSecretCommand, 1);
  EXPECT_EQ(Sprite(tm.titleFront).sprite, eng::NO_IMAGE);
  const float backX = tm.titleBack.object->transform.x;
  // 900 frames would carry a running count past 811, where version 3's start text first shows, so
  // a hidden text and a count of 0 prove the hold.
  Step(900);
  EXPECT_EQ(tm.count, 0);
  EXPECT_GT(tm.titleBack.object->transform.x, backX);  // the layers still drift
  EXPECT_FALSE(StartShown(tm));

  ASSERT_TRUE(Tap("ButtonCloseMenu"));
  EXPECT_FALSE(TitleManager::changeSceneFlag);
  // Closing the menu cleared the flag, so counting resumes from 0, one per frame.
  Step(5);
  EXPECT_EQ(tm.count, 5);
}

}  // namespace
}  // namespace fronttest
