// Pause, the display options and the scene flow: next, menu, the clear and the miss.
#include <string>

#include "engine/analytics.hpp"
#include "scene/background_manager.hpp"
#include "scene_fixture.hpp"

namespace scenetest {
namespace {

// Drives the scene flow through taps and direct calls on the stage's manager, then checks the
// scene name, the stored preferences, the reported events and the static counters. Stage number,
// retry count and pause are static and outlive a scene, so tests that depend on the retry count
// set it before starting the stage. Scene changes are checked after a further frame. Stages are
// filled by a build callback, which tests needing blocks or arrows replace before the start.
class FlowTest : public SceneFixture {
 protected:
  void SetUp() override { options.buildStage = [this](GameManager& g) { g.dynamiteNum = dynamite; }; }
  // Returns a copy of the events so far. They accumulate over the stages of one test, and the cast
  // requires the analytics service to be a LocalAnalytics.
  std::vector<eng::AnalyticsEvent> Events() {
    return static_cast<eng::LocalAnalytics&>(*services().analytics).events();
  }
  eng::Color ImageColor(const std::string& name) { return Element(name)->GetComponent<eng::UIImage>()->color; }
  // Read by the callback while a stage is being built, not in SetUp, so a test can still change it
  // before StartStage.
  int32_t dynamite = 0;
};

TEST_F(FlowTest, PauseShowsThePanelAndItsHideModeKeepsThePause) {
  StartStage(5);
  Tap("buttonPause");
  EXPECT_TRUE(GameManager::pause);
  EXPECT_TRUE(Shown("canvasPause"));
  Tap("buttonHide");
  EXPECT_TRUE(GameManager::pause);
  EXPECT_FALSE(Shown("canvasPause"));
  EXPECT_FALSE(Shown("canvasUI"));
  EXPECT_TRUE(Shown("canvasPauseHide"));
  // Leaving the hide mode leads back to the panel, still paused; it takes buttonClose to resume
  // the game.
  Tap("buttonPauseHideClose");
  EXPECT_TRUE(Shown("canvasPause"));
  EXPECT_TRUE(Shown("canvasUI"));
  Tap("buttonClose");
  EXPECT_FALSE(GameManager::pause);
  EXPECT_FALSE(Shown("canvasPause"));
}

TEST_F(FlowTest, NextAdvancesTheStageAndTakesTheFinalSceneAfterTwenty) {
  struct Case {
    int from;
    const char* scene;
  };
  // The cases sit on both sides of the switch: 19 leads to 20 in the main scene, 20 leads to 21 in
  // the end scene.
  for (const Case& c : {Case{1, "GameMainScene"}, Case{19, "GameMainScene"}, Case{20, "StageEndScene"}}) {
    SCOPED_TRACE(c.from);
    // Set again in each pass, since the previous one left it at 0 and the reset would otherwise
    // prove nothing.
    GameManager::retryCount = 4;
    StartStage(c.from);
    gm().PushButtonNext();
    Frame();
    EXPECT_EQ(world().sceneName(), c.scene);
    EXPECT_EQ(GameManager::stageNo, c.from + 1);
    EXPECT_EQ(GameManager::retryCount, 0);
  }
}

TEST_F(FlowTest, MenuReturnsToTheTitleWithItsMenuOpen) {
  GameManager::retryCount = 3;
  StartStage(8);
  Tap("buttonPause");
  Tap("buttonMenu");
  Frame();
  EXPECT_EQ(world().sceneName(), "TitleScene");
  // The flag tells the two ways back to the title apart: it is true after the menu button and
  // false after a bonus or final clear.
  EXPECT_TRUE(scene::titleChangeSceneFlag);
  EXPECT_EQ(GameManager::retryCount, 0);
}

TEST_F(FlowTest, OptionButtonsStoreTheirSettingAndMarkIt) {
  const eng::Color chosen = {255, 224, 182, 255};
  const eng::Color other = {183, 163, 163, 255};
  dynamite = 1;
  StartStage(3);
  // Nothing has been stored yet, so this is the default: filter off, with the Off button carrying
  // the chosen colour.
  EXPECT_EQ(TextOf(Element("textModeFilterNow")), "OFF");
  EXPECT_EQ(ImageColor("ButtonModeFilterOff"), chosen);
  gm().PushButtonModeFilterOn();
  EXPECT_EQ(services().prefs.GetInt("MODE_FILTER"), 1);
  EXPECT_TRUE(gm().modeFilter);
  EXPECT_EQ(TextOf(Element("textModeFilterNow")), "ON");
  EXPECT_EQ(ImageColor("ButtonModeFilterOn"), chosen);
  // The mark has to move, not just appear: the button that lost the choice takes the other colour.
  EXPECT_EQ(ImageColor("ButtonModeFilterOff"), other);
  gm().PushButtonDynamiteDirectionSimplifiedDisplayOn();
  EXPECT_EQ(services().prefs.GetInt("DYNAMITE_SIMPLE"), 1);
  EXPECT_TRUE(gm().dynamiteDirectionSimplifiedDisplay);
  EXPECT_EQ(TextOf(Element("textDynamiteDirectionSimplifiedDisplayNow")), "ON");
  // Both persist into the next stage.
  StartStage(4);
  EXPECT_TRUE(gm().modeFilter);
  EXPECT_TRUE(gm().dynamiteDirectionSimplifiedDisplay);
  gm().PushButtonDynamiteDirectionSimplifiedDisplayOff();
  EXPECT_EQ(services().prefs.GetInt("DYNAMITE_SIMPLE"), 0);
  EXPECT_EQ(ImageColor("ButtonDynamiteDirectionSimplifiedDisplayOff"), chosen);
}

TEST_F(FlowTest, SwitchingTheFilterChangesBackgroundCloudsSunsetAndTintAtOnce) {
  for (const char* set : {"backGround", "backGroundCloud", "backGroundSunset"})
    for (const char* kind : {"spritesNormal", "spritesFilter"}) {
      std::vector<eng::ImageId> images;
      // Four images per set give each background part its own index, so a part that takes the
      // wrong one is noticed. The checks below use 0 for the first front cloud, 1 for the second
      // and 3 for the second one behind.
      for (int i = 0; i < 4; ++i)
        images.push_back(services().assets.AddImage({std::string(set) + kind + std::to_string(i), "", 32, 32, true}));
      // Set and kind are joined by a dot, as in backGroundCloud.spritesFilter, the name by which
      // the checks look the set up.
      services().assets.AddSet(std::string(set) + "." + kind, images);
    }
  options.buildStage = [this](GameManager& g) {
    BlockManager& b = world().Create("block").AddComponent<BlockManager>();
    // The stage tint is applied to this renderer, so the block needs one for the colour check
    // below.
    b.sprite = &b.gameObject().AddComponent<eng::SpriteRenderer>();
    g.blockManagerList.push_back(&b);
  };
  StartStage(2);
  Frame();  // the background's set-up
  GameManager& g = gm();
  // Stops the test here if the cloud was not set up, as the next line dereferences it.
  ASSERT_TRUE(g.backGroundCloudBehind2);
  const eng::ImageId normalCloud = g.backGroundCloudBehind2->sprite->sprite;
  EXPECT_EQ(normalCloud, services().assets.Sprites("backGroundCloud.spritesNormal")[3]);
  g.PushButtonModeFilterOn();
  // No frame runs between the button and these checks, so the press itself must replace the images
  // and colours.
  EXPECT_EQ(g.backGroundCloudBehind2->sprite->sprite, services().assets.Sprites("backGroundCloud.spritesFilter")[3]);
  EXPECT_EQ(g.backGroundCloudFront1->sprite->sprite, services().assets.Sprites("backGroundCloud.spritesFilter")[0]);
  EXPECT_EQ(g.backGround->sprite->sprite, services().assets.Sprites("backGround.spritesFilter")[0]);
  EXPECT_EQ(g.backGroundSunset->sprite->sprite, services().assets.Sprites("backGroundSunset.spritesFilter")[0]);
  EXPECT_EQ(g.stageColor, (eng::Color{240, 220, 210, 255}));
  EXPECT_EQ(g.blockManagerList[0]->sprite->color, g.stageColor);
  // A new stage starts with the filter images.
  StartStage(3);
  Frame();
  EXPECT_EQ(gm().backGroundCloudFront2->sprite->sprite, services().assets.Sprites("backGroundCloud.spritesFilter")[1]);
}

TEST_F(FlowTest, AClearRecordsProgressAndTheFirstClearOnce) {
  // Starts below 7 so that the clear has something to raise; at the end stage 5 must leave the
  // stored 7 alone.
  services().prefs.SetInt("CLEAR_STAGE_NO", 3);
  GameManager::retryCount = 4;
  StartStage(7);
  gm().UpdateClearStageNo();
  EXPECT_EQ(services().prefs.GetInt("CLEAR_STAGE_NO"), 7);
  // The new value is already saved, not just set in memory.
  EXPECT_FALSE(services().prefs.dirty());
  gm().OpenClearWindow();
  EXPECT_EQ(services().prefs.GetInt("STAGE_07_FIRST_CLEAR"), 1);
  EXPECT_EQ(GameManager::retryCount, 0);
  EXPECT_TRUE(Shown("canvasClear"));
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].contentType, "stage_first_clear");
  // The stage number has two digits in both the event and the preference key, so 7 becomes 07.
  EXPECT_EQ(Events()[0].itemId, "stage_first_clear_Stage07");

  // Clears the same stage again. The event count must stay at 1, but the retry count is reset on
  // every clear, so it gets a new value first.
  GameManager::retryCount = 2;
  StartStage(7);
  gm().OpenClearWindow();
  EXPECT_EQ(Events().size(), 1u) << "a later clear reports nothing";
  EXPECT_EQ(GameManager::retryCount, 0);
  EXPECT_TRUE(Shown("canvasClear"));

  StartStage(5);
  gm().UpdateClearStageNo();
  EXPECT_EQ(services().prefs.GetInt("CLEAR_STAGE_NO"), 7) << "never lowered";
}

TEST_F(FlowTest, TheClearWindowsHideMode) {
  StartStage(2);
  gm().OpenClearWindow();
  EXPECT_FALSE(gm().ClearWindowHidden());
  Tap("buttonClearHide");
  EXPECT_TRUE(gm().ClearWindowHidden());
  EXPECT_FALSE(Shown("canvasClear"));
  EXPECT_FALSE(Shown("canvasUI"));
  Tap("buttonClearHideClose");
  EXPECT_FALSE(gm().ClearWindowHidden());
  EXPECT_TRUE(Shown("canvasClear"));
  Tap("buttonClearNext");
  Frame();
  EXPECT_EQ(GameManager::stageNo, 3);
}

TEST_F(FlowTest, BonusAndFinalClearsReturnToTheTitleOnItsAnimation) {
  struct Case {
    int stage;
    const char* key;
    const char* itemId;
    int lastPlayed;
  };
  // The last stage played is not always the stage just cleared: finishing 21 stores 22, and
  // finishing 22 stores 22 as well.
  for (const Case& c : {Case{22, "STAGE_BONUS_FIRST_CLEAR", "stage_first_clear_StageBonus", 22},
                        Case{21, "STAGE_END_FIRST_CLEAR", "stage_first_clear_StageEnd", 22}}) {
    SCOPED_TRACE(c.stage);
    // Starts as true so that the false expected below can come just from the clear.
    scene::titleChangeSceneFlag = true;
    GameManager::retryCount = 3;
    // The events of the previous pass are still in the list, so each case counts from here.
    const size_t before = Events().size();
    StartStage(c.stage);
    if (c.stage == 22) {
      gm().FinishBonusClear();
    } else {
      gm().FinishEndClear();
    }
    Frame();
    EXPECT_EQ(world().sceneName(), "TitleScene");
    EXPECT_FALSE(scene::titleChangeSceneFlag);
    EXPECT_EQ(GameManager::retryCount, 0);
    EXPECT_EQ(services().prefs.GetInt(c.key), 1);
    EXPECT_EQ(services().prefs.GetInt("LAST_PLAY_STAGE_NO"), c.lastPlayed);
    ASSERT_EQ(Events().size(), before + 1);
    EXPECT_EQ(Events().back().itemId, c.itemId);
  }
}

TEST_F(FlowTest, AMissRetriesUnlessANormalStageWasAlreadyCleared) {
  struct Case {
    int stage;
    bool cleared;
    const char* scene;  // nullptr: no reload
  };
  // Stage 4 reloads and counts a retry when it is not cleared, and does nothing once it is. Stage
  // 21 reloads in both cases without counting, and a cleared 22 stays where it is.
  const Case cases[] = {{4, false, "GameMainScene"}, {4, true, nullptr}, {21, true, "StageEndScene"},
                        {21, false, "StageEndScene"}, {22, true, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stage) + (c.cleared ? " cleared" : ""));
    GameManager::retryCount = 0;
    StartStage(c.stage);
    gm().RetryAfterMiss(c.cleared);
    Frame();
    // Adding both scenes up also catches a load of the wrong one: for stage 21 the sum must be 1,
    // and the check below then demands that it was StageEndScene.
    EXPECT_EQ(Loads("GameMainScene") + Loads("StageEndScene"), c.scene != nullptr ? 1 : 0);
    if (c.scene != nullptr) {
      EXPECT_EQ(Loads(c.scene), 1);
    }
    EXPECT_EQ(GameManager::retryCount, c.stage == 4 && !c.cleared ? 1 : 0) << "counted like a pressed retry";
  }
}

TEST_F(FlowTest, AMissAfterTheClearMarksTheClearTexts) {
  StartStage(6);
  gm().MarkClearTextsMissed();
  EXPECT_EQ(TextOf(Element("textClear")), "CLEAR ?");
  EXPECT_EQ(TextOf(Element("textClearHide")), "CLEAR ?");
}

TEST_F(FlowTest, TheMissRoutineRunsAtMostOncePerFrame) {
  StartStage(6);
  EXPECT_TRUE(gm().ClaimPlayerMiss());
  EXPECT_FALSE(gm().ClaimPlayerMiss()) << "below the screen and on a needle in the same frame";
  // The claim lasts for one frame; a new frame makes it available again.
  Frame();
  EXPECT_TRUE(gm().ClaimPlayerMiss());
}

TEST_F(FlowTest, RemovingTheFirstArrowOfASubKind) {
  using SUB = ManagerBase::SUB_TYPE;
  options.buildStage = [this](GameManager& g) {
    for (SUB sub : {SUB::ATTENTION_V_MOVE_GOAL, SUB::ATTENTION_V_MOVE_BACK_TO_TITLE, SUB::ATTENTION_V_MOVE_BACK_TO_TITLE}) {
      AttentionVmoveManager& a = world().Create("arrow").AddComponent<AttentionVmoveManager>();
      a.type = ManagerBase::TYPE::ATTENTION_V_MOVE;
      a.subType = sub;
      // The index is taken before the count goes up, so the three arrows get 0, 1 and 2, matching
      // their array slots and list positions.
      a.index = g.attentionVmoveNum;
      g.attentionVmoveManager[static_cast<size_t>(a.index)] = &a;
      g.attentionVmoveManagerList.push_back(&a);
      g.attentionVmoveNum++;
    }
  };
  StartStage(22);
  GameManager& g = gm();
  // Kept to tell the two arrows of the same kind apart after the removal, when this one must have
  // moved from position 2 to 1.
  AttentionVmoveManager* second = g.attentionVmoveManagerList[2];
  g.RemoveFirstAttentionArrow(SUB::ATTENTION_V_MOVE_BACK_TO_TITLE_BONUS);  // none of that kind
  EXPECT_EQ(g.attentionVmoveNum, 3);
  g.RemoveFirstAttentionArrow(SUB::ATTENTION_V_MOVE_BACK_TO_TITLE);
  EXPECT_EQ(g.attentionVmoveNum, 2);
  ASSERT_EQ(g.attentionVmoveManagerList.size(), 2u);
  EXPECT_EQ(g.attentionVmoveManagerList[1], second);
  EXPECT_EQ(g.attentionVmoveManagerList[0]->subType, SUB::ATTENTION_V_MOVE_GOAL);
}

}  // namespace
}  // namespace scenetest
