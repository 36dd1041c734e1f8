// The final stage's windows and all-clear sign on their own: the sword window's blinking skip
// button once it is offered and its close after 470 frames, the treasure window's button and
// blink, and the sign's six-second slide into place.
#include <gtest/gtest.h>

#include "scene/acquisition_windows.hpp"
#include "scene/all_stage_clear_end_manager.hpp"
#include "scene/scene_fixture.hpp"
#include "services/music_manager.hpp"

namespace scenetest {
namespace {

// Steps the final stage's two windows and its sign frame by frame and compares visibility, button
// colour, position and the shared pause flag at chosen counts. Each test starts stage 21 and
// fetches the component from its canvas. The windows are opened with the pause already on and must
// end it themselves, while the sign stands still during a pause. Loops run on the components' own
// counters, so the checks are tied to counts rather than to the number of frames since opening.
constexpr eng::Color GOLD = {246, 223, 145, 255};

class EndWindowsTest : public SceneFixture {
 protected:
  // Falls back to a default colour when the element or its image is missing, so a wrong name does
  // not dereference null.
  eng::Color ImageColor(const std::string& name) {
    eng::GameObject* o = Element(name);
    auto* image = o != nullptr ? o->GetComponent<eng::UIImage>() : nullptr;
    return image != nullptr ? image->color : eng::Color{};
  }
  // Shows a window as the game does: paused behind it.
  void Open(const std::string& canvas) {
    GameManager::pause = true;
    Element(canvas)->SetActive(true);
  }
};

TEST_F(EndWindowsTest, TheSwordWindowBlinksItsOfferedSkipButtonAndClosesAfter470Frames) {
  StartStage(21);
  auto* window = Element("canvasGetHolySword")->GetComponent<CanvasGetHolySwordManager>();
  ASSERT_NE(window, nullptr);
  // Both passes use the same window in one stage, so the second one depends on the first having
  // closed it and put its count back to 0.
  for (bool offered : {false, true}) {
    SCOPED_TRACE(offered);
    window->enableButtonSkip = offered;
    Open("canvasGetHolySword");
    // Its first step is on the frame after it was first shown.
    Frame(2);
    EXPECT_EQ(Shown("buttonSkip"), offered);
    struct Step {
      int count;
      eng::Color color;
    };
    // The colour changes every 30 counts: 30 / 30 = 1 is odd and gold, 60 / 30 = 2 is even and
    // white, 90 / 30 = 3 is gold again.
    const Step steps[] = {{29, eng::Color::White()}, {30, GOLD}, {59, GOLD}, {60, eng::Color::White()}, {90, GOLD}};
    // Each wait ends with the count one past the wanted value, 30 for the entry 29, because the
    // step that handles a count also raises it.
    for (const Step& s : steps) {
      while (window->count <= s.count) Frame();
      SCOPED_TRACE(s.count);
      EXPECT_EQ(ImageColor("buttonSkip"), offered ? s.color : eng::Color::White());
    }
    while (window->count < CanvasGetHolySwordManager::SHOW_FRAMES) Frame();
    // Reaching SHOW_FRAMES does not close the window yet; the step that finds the count there
    // does, one frame later.
    EXPECT_TRUE(GameManager::pause);
    EXPECT_TRUE(Shown("canvasGetHolySword"));
    Frame();
    EXPECT_FALSE(GameManager::pause);
    EXPECT_FALSE(Shown("canvasGetHolySword"));
    EXPECT_TRUE(Shown("canvasUI"));
    EXPECT_EQ(window->count, 0) << "ready to be shown again from its frame 0";
    EXPECT_EQ(MusicManager::scene, MusicManager::SCENE::GAME);
  }
}

TEST_F(EndWindowsTest, TheTreasureWindowsButtonComesAtFrame210AndBlinksUntilTapped) {
  StartStage(21);
  auto* window = Element("canvasGetTreasureItem")->GetComponent<CanvasGetTreasureItemManager>();
  ASSERT_NE(window, nullptr);
  Open("canvasGetTreasureItem");
  Frame();
  while (window->count < CanvasGetTreasureItemManager::BUTTON_FRAMES) Frame();
  // The count already stands at 210 here, but the step that acts on 210 has not run.
  EXPECT_FALSE(Shown("buttonTap"));
  Frame();
  EXPECT_TRUE(Shown("buttonTap"));
  EXPECT_EQ(ImageColor("buttonTap"), GOLD) << "210 is a multiple of 30, not of 60";
  while (window->count <= 240) Frame();
  EXPECT_EQ(ImageColor("buttonTap"), eng::Color::White());
  Frame(1000);
  EXPECT_TRUE(GameManager::pause) << "only the tap ends it";
  EXPECT_FALSE(gm().stageEndClear);
  Tap("buttonTap");
  EXPECT_FALSE(GameManager::pause);
  EXPECT_TRUE(gm().stageEndClear);
  EXPECT_FALSE(Shown("canvasGetTreasureItem"));
  EXPECT_TRUE(Element("canvasAllClear")->activeSelf());
  EXPECT_EQ(services().prefs.GetInt("LAST_PLAY_STAGE_NO", 0), 21);
}

TEST_F(EndWindowsTest, TheAllClearSignSlidesIntoPlaceAndStays) {
  StartStage(21);
  eng::GameObject& sign = *Element("canvasAllClear");
  auto* slide = sign.GetComponent<AllStageClearEndManager>();
  ASSERT_NE(slide, nullptr);
  EXPECT_FALSE(sign.activeSelf());
  sign.SetActive(true);
  Frame(2);
  EXPECT_TRUE(slide->initFlag);
  EXPECT_EQ(sign.transform.x, 2592.0f);
  // From -2900 towards the resting place at -3400, 0.02 of the way is 10 units, which lies inside
  // this band.
  EXPECT_LT(sign.transform.y, -2900.0f);
  EXPECT_GT(sign.transform.y, -2920.0f) << "0.02 of the way a frame";
  GameManager::pause = true;
  const float held = sign.transform.y;
  Frame(50);
  EXPECT_EQ(sign.transform.y, held);
  GameManager::pause = false;
  while (slide->enabled) Frame();
  EXPECT_EQ(slide->count, AllStageClearEndManager::SETTLE_COUNT + 1);
  // Compared exactly: moving by a fraction of the remaining distance would come close to -3400
  // without landing on it.
  EXPECT_EQ(sign.transform.y, -3400.0f);
  Frame(30);
  EXPECT_EQ(sign.transform.y, -3400.0f);
  EXPECT_TRUE(sign.activeSelf()) << "the sign stays";
}

}  // namespace
}  // namespace scenetest
