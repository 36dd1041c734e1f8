// The stage scene's set-up: stage kind, colours, texts, screen fit, pause panel and windows.
#include <string>

#include "engine/sprite.hpp"
#include "scene/all_stage_clear_end_manager.hpp"
#include "scene/effects/coffee_steam_manager.hpp"
#include "scene/stage_texts.hpp"
#include "scene_fixture.hpp"
#include "world/map_pass_end.hpp"

namespace scenetest {
namespace {

// Each test loads a stage through StartStage, which builds the scene and runs one frame, then
// reads what the set-up left in the GameManager and in the named elements. Every load builds the
// scene again, so pointers into an earlier stage must not be used after the next StartStage. Tests
// that compare stages keep plain numbers or ids instead.
class SetUpTest : public SceneFixture {
 protected:
  // Swaps the stage builder for one that places nothing and just sets the dynamite count, so no
  // map or player affects the checks. The lambda reads the member while the scene is being built,
  // so a test can change it between loads. Tests that need a real map or their own objects
  // overwrite this option before StartStage.
  void SetUp() override { options.buildStage = [this](GameManager& g) { g.dynamiteNum = dynamite; }; }
  // X gives the world position while Y gives the object's own transform value, so the two are not
  // interchangeable. Both need an existing element, because the result of Find is used unchecked.
  float X(const std::string& name) { return Element(name)->worldX(); }
  float Y(const std::string& name) { return Element(name)->transform.y; }
  eng::Margins MarginsOf(const std::string& name) { return Element(name)->GetComponent<eng::UIElement>()->margins; }
  std::string Text(const std::string& name) { return TextOf(Element(name)); }

  // Takes effect at the next StartStage; changing it does nothing to a stage already loaded.
  int32_t dynamite = 0;
};

// Exact comparison is enough here, since the expected margins are small whole numbers that a float
// holds without rounding.
bool SameMargins(eng::Margins a, eng::Margins b) {
  return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top;
}

// The rows sit on the borders between the kinds: 13 is still first and 14 already second, 20 is
// the last second-half stage tested, 21 is the end and 22 the bonus. Stage 30 shows that a number
// past the bonus stage falls back to the first kind.
TEST_F(SetUpTest, StageKindAndColoursByStageNumber) {
  struct Case {
    int stage;
    int filter;
    bool first, second, end, bonus;
    eng::Color color, light;
  };
  // The filter changes the first kind's colour: 255,200,200 with filter 0 on stage 1, but
  // 240,220,210 with filter 1 on stage 13. The second kind keeps one colour under both values, as
  // stages 14 and 20 show, and the bonus stage with filter 1 matches stage 13.
  const Case cases[] = {
      {1, 0, true, false, false, false, {255, 200, 200, 255}, {255, 245, 245, 255}},
      {13, 1, true, false, false, false, {240, 220, 210, 255}, {245, 245, 235, 255}},
      {14, 1, false, true, false, false, {189, 234, 169, 255}, {245, 255, 245, 255}},
      {20, 0, false, true, false, false, {189, 234, 169, 255}, {245, 255, 245, 255}},
      {21, 1, false, false, true, false, {255, 255, 255, 255}, {255, 255, 255, 255}},
      {22, 1, false, false, false, true, {240, 220, 210, 255}, {245, 245, 235, 255}},
      {30, 0, true, false, false, false, {255, 200, 200, 255}, {255, 245, 245, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    // Must come before StartStage, because the colours are chosen during the set-up and stay as
    // they are for the loaded stage.
    services().prefs.SetInt("MODE_FILTER", c.filter);
    StartStage(c.stage);
    GameManager& g = gm();
    EXPECT_EQ(g.stageFirst, c.first);
    EXPECT_EQ(g.stageSecond, c.second);
    EXPECT_EQ(g.stageEnd, c.end);
    EXPECT_EQ(g.stageBonus, c.bonus);
    EXPECT_EQ(g.stageColor, c.color);
    EXPECT_EQ(g.stageColorForDirLandingFloor, c.light);
    EXPECT_EQ(g.makeBoxMax, 1);
    EXPECT_EQ(services().prefs.GetInt("LAST_PLAY_STAGE_NO"), c.stage);
  }
}

TEST_F(SetUpTest, AStageStartClearsThePause) {
  GameManager::pause = true;
  // The count of 1 below shows that the pause was lifted before the first step and not after it: a
  // step run while paused leaves roopCount unchanged.
  StartStage(2);
  EXPECT_FALSE(GameManager::pause);
  EXPECT_EQ(gm().roopCount, 1);
}

TEST_F(SetUpTest, StageOneStartsWithTheTutorialAndARelaxingPlayer) {
  options.buildStage = {};  // the real stage 1
  StartStage(1);
  EXPECT_TRUE(Shown("canvasTutorial"));
  EXPECT_EQ(gm().canvasTutorial, Element("canvasTutorial"));
  EXPECT_EQ(Element("canvasAllClear"), nullptr) << "only the bonus stage builds the all-clear window";
  EXPECT_EQ(gm().canvasAllClear, nullptr);
  ASSERT_NE(gm().playerManager, nullptr);
  EXPECT_EQ(gm().playerManager->state, ManagerBase::STATE::PLAYER_RELAX);
  // The number is padded to two digits, and the same text goes to the pause panel's label and to
  // both clear labels.
  for (const char* t : {"textStageNo", "textStageClearNo", "textStageClearNoHide"}) EXPECT_EQ(Text(t), "STAGE 01");
  // The tutorial closes by its own button.
  Tap("buttonTutorialClose");
  EXPECT_FALSE(Shown("canvasTutorial"));
}

// Their pictures are among the largest textures a scene holds: a stage that never shows the
// tutorial or the all-clear window does not build it, and the set-up runs on without it.
TEST_F(SetUpTest, OnlyTheStagesThatShowTheStartWindowsBuildThem) {
  // Stages 1, 21 and 22 are left out because each of them has a start or all-clear object of its
  // own. The four stages here cover both halves and the border between them.
  for (const int stage : {2, 13, 14, 20}) {
    SCOPED_TRACE(stage);
    StartStage(stage);
    for (const char* name : {"canvasTutorial", "imageTutorial", "buttonTutorialClose", "canvasAllClear",
                             "imageAllClear", "buttonAllClearClose"})
      EXPECT_EQ(Element(name), nullptr) << name;
    EXPECT_EQ(gm().canvasTutorial, nullptr);
    EXPECT_EQ(gm().canvasAllClear, nullptr);
  }
  // The final stage's all-clear is the sign in its map, hidden until the treasure is taken.
  StartStage(21);
  EXPECT_EQ(Element("canvasTutorial"), nullptr);
  EXPECT_EQ(Element("imageAllClear"), nullptr);
  // On this stage the same GameManager field points to a different kind of object, one carrying
  // AllStageClearEndManager. That is why the field is set although the window's picture,
  // imageAllClear, does not exist.
  ASSERT_NE(gm().canvasAllClear, nullptr);
  EXPECT_EQ(gm().canvasAllClear, Element("canvasAllClear"));
  EXPECT_NE(gm().canvasAllClear->GetComponent<AllStageClearEndManager>(), nullptr);
  EXPECT_FALSE(Shown("canvasAllClear"));
}

TEST_F(SetUpTest, TheRelaxingPlayerGetsItsMirroredCoffeeSteam) {
  world().templates().Define("steamForTest", [](eng::GameObject& o) {
    o.AddComponent<eng::SpriteRenderer>();
    o.AddComponent<CoffeeSteamManager>();
  });
  // The template is looked up again in each load because the GameManager that holds it is built
  // anew. Stage 2 therefore gets the template and a player too, and the missing steam there can
  // come only from the stage number.
  options.buildStage = [this](GameManager& g) {
    g.coffeeSteamTemplate = world().templates().Find("steamForTest");
    StandInPlayer(g).SetPosition(80.0f, -300.0f, 0.0f);
  };
  StartStage(1);
  auto* steam = world().FindComponent<CoffeeSteamManager>();
  ASSERT_NE(steam, nullptr);
  EXPECT_EQ(steam->gm, &gm());
  EXPECT_EQ(steam->gameObject().transform.x, 80.0f);
  EXPECT_EQ(steam->gameObject().transform.y, -300.0f);
  EXPECT_LT(steam->gameObject().transform.scaleX, 0.0f);
  StartStage(2);
  EXPECT_EQ(world().FindComponent<CoffeeSteamManager>(), nullptr) << "only stage 1 relaxes";
}

TEST_F(SetUpTest, StageNumberTextsOnlyOnNumberedStages) {
  StartStage(17);
  EXPECT_EQ(Text("textStageNo"), "STAGE 17");
  StartStage(21);
  EXPECT_EQ(Text("textStageNo"), "FINAL STAGE");
}

TEST_F(SetUpTest, TheBonusStageShowsTheAllClearWindowAndItsOwnPausePanel) {
  StartStage(22);
  EXPECT_TRUE(Shown("canvasAllClear"));
  EXPECT_EQ(gm().canvasAllClear, Element("canvasAllClear"));
  EXPECT_EQ(Element("canvasTutorial"), nullptr) << "only stage 1 builds the tutorial";
  EXPECT_EQ(gm().canvasTutorial, nullptr);
  // It closes by its own button.
  Tap("buttonAllClearClose");
  EXPECT_FALSE(Shown("canvasAllClear"));
  // There are no hints to offer on this stage, so both variants of each of the three buttons are
  // switched off, and the replacement text is emptied and disabled as well.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(Element("buttonHints" + std::to_string(i))->activeSelf());
    EXPECT_FALSE(Element("buttonHintsMovie" + std::to_string(i))->activeSelf());
  }
  EXPECT_EQ(Text("textStageNo"), "CLEAR");
  EXPECT_EQ(Y("textStageNo"), 95.0f);
  EXPECT_EQ(Text("textNoHint"), "");
  EXPECT_FALSE(Element("textNoHint")->GetComponent<eng::UIText>()->enabled);
  const auto* panel = Element("panelPause")->GetComponent<eng::UIElement>();
  EXPECT_EQ(panel->width, 405.0f);
  EXPECT_EQ(panel->height, 245.0f);
  EXPECT_EQ(Element("buttonRetry")->transform.x, 152.0f);
  EXPECT_EQ(Element("buttonClose")->transform.x, 184.0f);
  EXPECT_FALSE(Element("panelDynamiteDirectionSimplifiedDisplay")->activeSelf()) << "no dynamite";
  EXPECT_EQ(Element("panelModeFilter")->transform.x, -84.0f);
}

// The panel closes the gap left by a row that is not shown. With only the filter row it moves by
// -48, with only the dynamite row that one moves by +48, and with both rows nothing moves. When
// neither row is there, the hint column shifts by -96 instead.
TEST_F(SetUpTest, PausePanelLayoutByKindAndDynamite) {
  struct Case {
    int stage;
    int32_t dynamite;
    bool filterShown, dynamiteShown;
    float filterDy, dynamiteDy, hintDx;
  };
  const Case cases[] = {
      {5, 0, true, false, -48, 0, 0},
      {5, 2, true, true, 0, 0, 0},
      {15, 0, false, false, 0, 0, -96},
      {15, 1, false, true, 0, 48, 0},
      {21, 1, true, true, 0, 0, 0},
  };
  StartStage(2);
  // The reference positions come from a stage with both rows shown, the one arrangement in which
  // the set-up shifts nothing. Each case is then measured as a distance from it: stage 5 without
  // dynamite expects filterY - 48.
  dynamite = 1;
  StartStage(2);
  const float filterY = Y("panelModeFilter");
  const float dynamiteY = Y("panelDynamiteDirectionSimplifiedDisplay");
  const float hintX = Element("buttonHints2")->transform.x;
  const float noHintX = Element("textNoHint")->transform.x;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stage) + " with dynamite " + std::to_string(c.dynamite));
    dynamite = c.dynamite;
    StartStage(c.stage);
    EXPECT_EQ(Element("panelModeFilter")->activeSelf(), c.filterShown);
    EXPECT_EQ(Element("panelDynamiteDirectionSimplifiedDisplay")->activeSelf(), c.dynamiteShown);
    // Positions are checked for hidden rows too, so a shift applied to the wrong row fails even
    // when it would not be seen.
    EXPECT_EQ(Y("panelModeFilter"), filterY + c.filterDy);
    EXPECT_EQ(Y("panelDynamiteDirectionSimplifiedDisplay"), dynamiteY + c.dynamiteDy);
    EXPECT_EQ(Element("buttonHints2")->transform.x, hintX + c.hintDx);
    EXPECT_EQ(Element("buttonHintsMovie2")->transform.x, hintX + c.hintDx);
    EXPECT_EQ(Element("textNoHint")->transform.x, noHintX + c.hintDx);
  }
}

// The fit depends on the longer side divided by the shorter. 1100x1000 gives 1.1 and one set of
// shifts and margins; 1000x800 (1.25) and 1024x768 (about 1.33) share another; 1400x1000 (1.4) and
// 1280x720 (about 1.78) are left as built. 768x1024 repeats the 1024x768 row, which shows that
// orientation does not matter.
TEST_F(SetUpTest, ScreenFitTable) {
  struct Case {
    int width, height;
    float rightDx, makeBoxDx, punchDx;
    eng::Margins left, right, makeBox, punch, jump;
  };
  const eng::Margins none{};
  const Case cases[] = {
      {1100, 1000, -8, 39, 17, {0, -30, -30, -6}, {0, -6, 0, -30}, {0, -6, 0, -30}, {0, -6, 0, -30}, {0, -6, -28, -30}},
      {1000, 800, 0, 29, 12, {-4, -60, -30, -6}, {-4, -6, -7, -60}, {-7, -6, -3, -60}, {-3, -6, -3, -60},
       {-3, -6, -28, -60}},
      {1024, 768, 0, 29, 12, {-4, -60, -30, -6}, {-4, -6, -7, -60}, {-7, -6, -3, -60}, {-3, -6, -3, -60},
       {-3, -6, -28, -60}},
      {768, 1024, 0, 29, 12, {-4, -60, -30, -6}, {-4, -6, -7, -60}, {-7, -6, -3, -60}, {-3, -6, -3, -60},
       {-3, -6, -28, -60}},
      {1400, 1000, 0, 0, 0, none, none, none, none, none},
      {1280, 720, 0, 0, 0, none, none, none, none, none},
  };
  // The reference is taken on a wide screen, where no button is moved, so the table can state
  // plain differences.
  services().screen = {1280, 720, 96.0f};
  StartStage(2);
  const float right = X("buttonRight"), makeBox = X("buttonMakeBox"), punch = X("buttonPunch");
  const float left = X("buttonLeft"), jump = X("buttonJump");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // The size has to be in place before the load, because the fit is worked out once in the
    // set-up. Every case starts from a freshly built layout, so shifts do not add up from one row
    // to the next.
    services().screen = {c.width, c.height, 96.0f};
    StartStage(2);
    EXPECT_FLOAT_EQ(gm().AspectRatio(), static_cast<float>(std::max(c.width, c.height)) /
                                            static_cast<float>(std::min(c.width, c.height)));
    EXPECT_EQ(X("buttonRight"), right + c.rightDx);
    EXPECT_EQ(X("buttonMakeBox"), makeBox + c.makeBoxDx);
    // The disabled picture must move together with the live button, or the button would jump when
    // one replaces the other.
    EXPECT_EQ(X("buttonMakeBoxDesabled"), makeBox + c.makeBoxDx);
    EXPECT_EQ(X("buttonPunch"), punch + c.punchDx);
    EXPECT_EQ(X("buttonLeft"), left);
    EXPECT_EQ(X("buttonJump"), jump);
    EXPECT_TRUE(SameMargins(MarginsOf("buttonLeftImage"), c.left));
    EXPECT_TRUE(SameMargins(MarginsOf("buttonRightImage"), c.right));
    EXPECT_TRUE(SameMargins(MarginsOf("buttonMakeBoxImage"), c.makeBox));
    EXPECT_TRUE(SameMargins(MarginsOf("buttonPunchImage"), c.punch));
    EXPECT_TRUE(SameMargins(MarginsOf("buttonJumpImage"), c.jump));
  }
}

// A 4:3 screen is used because it gives this button its enlarged margins; on a wide screen they
// are zero and the same point would miss. Negative margins extend the touch area beyond the drawn
// box, and y grows upwards, so below means a smaller y.
TEST_F(SetUpTest, ExtendedMarginsTakeTouchesBesideTheButton) {
  services().screen = {1024, 768, 96.0f};
  StartStage(2);
  eng::GameObject* left = Element("buttonLeftImage");
  const auto box = left->GetComponent<eng::UIElement>()->DrawBox();
  // 50 units below the drawn box, inside the extended bottom margin of 60.
  EXPECT_EQ(services().ui.HitTest(world(), (box.left + box.right) / 2, box.bottom - 50.0f), left);
}

// Language 2 gives the Japanese captions, while 0 and 1 both give the English ones, so an unset or
// zero preference still yields readable text.
TEST_F(SetUpTest, CaptionsInBothLanguages) {
  struct Case {
    int language;
    const char* hint2;
    const char* confirm;
    const char* filter;
  };
  const Case cases[] = {
      {0, "Show Hint Image 2", "Do you want to\nwatch the video to the end\nand release the hint image?",
       "Sunset Filter\n（Now：　　）"},
      {1, "Show Hint Image 2", "Do you want to\nwatch the video to the end\nand release the hint image?",
       "Sunset Filter\n（Now：　　）"},
      {2, "ヒント画像2\nを見る", "動画を最後まで視聴して\nヒント画像を開放しますか？", "夕日フィルター\n（現在：　　）"},
  };
  StartStage(4);
  services().prefs.SetInt("LANGUAGE", 2);
  StartStage(4);
  // Both positions are recorded in Japanese, the layout without a shift.
  const float nowX = Element("textModeFilterNow")->transform.x;
  const float dynamiteNowX = Element("textDynamiteDirectionSimplifiedDisplayNow")->transform.x;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    services().prefs.SetInt("LANGUAGE", c.language);
    StartStage(4);
    EXPECT_EQ(Text("textHint2movie"), c.hint2);
    EXPECT_EQ(Text("textHint2"), c.hint2);
    EXPECT_EQ(Text("textHintConfirm"), c.confirm);
    EXPECT_EQ(Text("textModeFilter"), c.filter);
    // Turns the language into a factor: 0 for Japanese, so nothing moves, and 1 for English, so
    // the two state labels move by -3 and -6 to fit the different caption widths.
    const float shift = c.language == 2 ? 0.0f : 1.0f;
    EXPECT_EQ(Element("textModeFilterNow")->transform.x, nowX - 3.0f * shift);
    EXPECT_EQ(Element("textDynamiteDirectionSimplifiedDisplayNow")->transform.x, dynamiteNowX - 6.0f * shift);
  }
}

TEST_F(SetUpTest, TheFinalStageTakesItsOwnGridsAndTheAcquisitionTexts) {
  services().prefs.SetInt("LANGUAGE", 2);
  StartStage(21);
  // The replaced builder sets no grids, so these come from the rest of the scene's set-up. They
  // still have to match after the first frame has run.
  EXPECT_EQ(gm().mapPassFix, MapPassEnd::SetMapPassFixEnd());
  EXPECT_EQ(gm().mapPassPlayer, MapPassEnd::SetMapPassPlayerEnd());
  EXPECT_EQ(Text("TextGetHolySword"), "聖剣ソルドラヴェイン\nルナティックフレイム\nブレイドソード を手に入れた！");
  EXPECT_EQ(Text("TextGetTreasureItem"), "伝説のコーヒー豆\nを手に入れた！");
  const float x = Element("TextGetTreasureItem")->transform.x;
  services().prefs.SetInt("LANGUAGE", 1);
  StartStage(21);
  EXPECT_EQ(Text("TextGetHolySword"), "I got the Holy Sword\nSoldravane Lunatic\nFlame blade Sword !!");
  EXPECT_EQ(Text("TextGetTreasureItem"), "I got the\nlegendary coffee beans !");
  // The English text sits 12 units further left than the Japanese one, measured on the same stage
  // so that nothing else differs.
  EXPECT_EQ(Element("TextGetTreasureItem")->transform.x, x - 12.0f);
}

TEST_F(SetUpTest, ButtonPicturesOfTheSecondHalfAndTheFinalStage) {
  StartStage(3);
  // Kept by value, since the GameManager and its button are gone after the next load. The bonus
  // stage is compared with it at the end, to show that it returns to the first half's picture
  // despite its higher number.
  const eng::ImageId first = gm().buttonMakeBoxImage->GetComponent<eng::UIImage>()->sprite;
  StartStage(16);
  EXPECT_EQ(gm().buttonMakeBoxImage->GetComponent<eng::UIImage>()->sprite, gm().spriteButtonMakeBoxImageForSecond);
  StartStage(21);
  EXPECT_EQ(gm().buttonMakeBoxImage->GetComponent<eng::UIImage>()->sprite, gm().spriteButtonMakeBoxImageForEnd);
  EXPECT_EQ(gm().buttonJackHammerImage->GetComponent<eng::UIImage>()->sprite, gm().spriteButtonJackHammerImageForEnd);
  StartStage(22);
  EXPECT_EQ(gm().buttonMakeBoxImage->GetComponent<eng::UIImage>()->sprite, first);
}

TEST_F(SetUpTest, TemplatesTakeTheStageColour) {
  StartStage(15);
  const auto* debris = gm().debrisTemplate->GetComponentInChildren<eng::SpriteRenderer>();
  ASSERT_NE(debris, nullptr);
  // This is the second-half stage colour from the first table. It is checked on the template
  // because objects made from it later take over its colour.
  EXPECT_EQ(debris->color, (eng::Color{189, 234, 169, 255}));
}

// The sound changes apply to objects the builder has already put in the GameManager's lists, so
// the adjustment has to run after the builder. One ordinary and one iron vase show that stage 6
// changes the first and leaves the second alone.
TEST_F(SetUpTest, StageSixQuietsItsVasesAndStageElevenItsKeyBoxes) {
  options.buildStage = [this](GameManager& g) {
    for (ManagerBase::SUB_TYPE sub : {ManagerBase::SUB_TYPE::BOX_VASE, ManagerBase::SUB_TYPE::BOX_VASE_IRON}) {
      BoxManager& b = world().Create("box").AddComponent<BoxManager>();
      b.subType = sub;
      g.boxManagerList.push_back(&b);
    }
    g.keyBoxManagerList.push_back(&world().Create("keyBox").AddComponent<KeyBoxManager>());
  };
  // Registered before the load so that its id can be compared with the one the set-up gives to the
  // vase.
  const eng::ClipId quiet = services().assets.AddClip({"breakVaseLittleVolSE", "", 0.1f});
  StartStage(6);
  EXPECT_EQ(gm().boxManagerList[0]->breakSE, quiet);
  EXPECT_NE(gm().boxManagerList[1]->breakSE, quiet);
  EXPECT_TRUE(gm().keyBoxManagerList[0]->playLandingSE);
  // The same builder runs for both stages, so the stage number alone decides the flag. No player
  // is placed, and so nothing turns the landing sound back on during the first frame.
  StartStage(11);
  EXPECT_FALSE(gm().keyBoxManagerList[0]->playLandingSE);
}

}  // namespace
}  // namespace scenetest
