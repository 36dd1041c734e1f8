// The six inputs from the on-screen buttons and the keyboard, and what a focus loss does.
#include "scene_fixture.hpp"

namespace scenetest {
namespace {

// Presses on-screen buttons and keys and reads the manager's input flags and held counters. Button
// events change a flag at once, while keys and counters are handled in the frame step, so where a
// frame stands between a press and a check decides the result. SetUp starts an empty stage 3 for
// each test. Presses can name a finger, which lets two buttons be held and released separately.
constexpr eng::Color PRESSED_TINT = {164, 164, 164, 180};

class InputTest : public SceneFixture {
 protected:
  void SetUp() override {
    options.buildStage = [](GameManager&) {};
    StartStage(3);
  }
  eng::Color ImageColor(const std::string& name) { return Element(name)->GetComponent<eng::UIImage>()->color; }
};

TEST_F(InputTest, HeldCountersCountConsecutiveFramesOfEachInput) {
  struct Case {
    const char* image;
    // A pointer to member lets one loop check a different counter in each case.
    int32_t GameManager::*counter;
  };
  const Case cases[] = {
      {"buttonLeftImage", &GameManager::pushLeftCount},       {"buttonRightImage", &GameManager::pushRightCount},
      {"buttonJumpImage", &GameManager::pushJumpCount},       {"buttonPunchImage", &GameManager::pushPunchCount},
      {"buttonMakeBoxImage", &GameManager::pushMakeBoxCount},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.image);
    Press(c.image);
    Frame();
    EXPECT_EQ(gm().*c.counter, 1);
    Frame(2);
    EXPECT_EQ(gm().*c.counter, 3);
    Lift();
    Frame();
    EXPECT_EQ(gm().*c.counter, 0);
  }
}

TEST_F(InputTest, TwoThumbsHoldTwoButtons) {
  Press("buttonRightImage", 1);
  Press("buttonJumpImage", 2);
  Frame();
  EXPECT_EQ(gm().pushRightCount, 1);
  EXPECT_EQ(gm().pushJumpCount, 1);
  // Lifts the second finger alone; the first goes on counting from 1 to 2.
  Lift(2);
  Frame();
  EXPECT_EQ(gm().pushRightCount, 2);
  EXPECT_EQ(gm().pushJumpCount, 0);
}

TEST_F(InputTest, ATapBetweenTwoFramesNeverShowsAndOneThatSpansAFrameCountsOnce) {
  // Press and release both happen before the frame, so the flag is already down when the counter
  // looks at it.
  Tap("buttonJumpImage");
  Frame();
  EXPECT_EQ(gm().pushJumpCount, 0);
  Press("buttonJumpImage");
  Frame();
  Lift();
  // The lift alone does not touch the counter; it takes the next frame to bring it back to 0.
  EXPECT_EQ(gm().pushJumpCount, 1);
  Frame();
  EXPECT_EQ(gm().pushJumpCount, 0);
}

TEST_F(InputTest, DirectionButtonsAreTintedWhileHeld) {
  const eng::Color own = ImageColor("buttonLeftImage");
  Press("buttonLeftImage");
  EXPECT_EQ(ImageColor("buttonLeftImage"), PRESSED_TINT);
  Lift();
  EXPECT_EQ(ImageColor("buttonLeftImage"), own);
  // The jump button is the contrast: it keeps its own colour while pressed.
  const eng::Color jump = ImageColor("buttonJumpImage");
  Press("buttonJumpImage");
  EXPECT_EQ(ImageColor("buttonJumpImage"), jump);
}

TEST_F(InputTest, AHeldArrowOutlastsTheButtonButItsReleaseStopsTheWalk) {
  // Button let go first: the arrow keeps walking.
  Press("buttonLeftImage");
  KeyDown(eng::Key::Left);
  Frame();
  Lift();
  Frame();
  EXPECT_TRUE(gm().pushLeft);
  // The count goes on from 1 to 2 across the button's release, because the next frame still finds
  // the key held.
  EXPECT_EQ(gm().pushLeftCount, 2);
  KeyUp(eng::Key::Left);
  Frame();
  EXPECT_FALSE(gm().pushLeft);

  // Arrow let go first: the walk stops though the button is still held.
  Press("buttonLeftImage");
  KeyDown(eng::Key::Left);
  Frame();
  KeyUp(eng::Key::Left);
  Frame();
  EXPECT_FALSE(gm().pushLeft);
  EXPECT_EQ(gm().pushLeftCount, 0);
  // The finger was still down although the walk had ended.
  Lift();
}

TEST_F(InputTest, ForTheOtherInputsTheFirstReleaseByKeyOrButtonEndsThePress) {
  struct Case {
    eng::Key key;
    const char* image;
    bool GameManager::*flag;
  };
  const Case cases[] = {{eng::Key::Space, "buttonJumpImage", &GameManager::pushJump},
                        {eng::Key::Z, "buttonPunchImage", &GameManager::pushPunch},
                        {eng::Key::X, "buttonMakeBoxImage", &GameManager::pushMakeBox}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.image);
    KeyDown(c.key);
    Frame();
    EXPECT_TRUE(gm().*c.flag);
    Press(c.image);
    Lift();
    // Checked before a frame runs, so the release itself must clear the flag.
    EXPECT_FALSE(gm().*c.flag) << "the button's release";
    Frame();
    // Unlike the arrows, which set their flag again in each frame they are held, these keys act on
    // the press alone.
    EXPECT_FALSE(gm().*c.flag) << "a held key does not set it again";
    KeyUp(c.key);
    Frame();
  }
}

TEST_F(InputTest, TheJackhammerKeyWorksOnlyWhileItsButtonIsShown) {
  KeyDown(eng::Key::C);
  Frame();
  EXPECT_FALSE(gm().pushJackHammer);
  KeyUp(eng::Key::C);
  Frame();
  // The key was let go first, so the press that follows is a new one made with the button already
  // shown.
  gm().buttonJackHammer->SetActive(true);
  KeyDown(eng::Key::C);
  Frame();
  EXPECT_TRUE(gm().pushJackHammer);
  EXPECT_EQ(gm().pushJackHammerCount, 1);
  KeyUp(eng::Key::C);
  Frame();
  EXPECT_FALSE(gm().pushJackHammer);
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEveryInputButKeepsTheTint) {
  Press("buttonLeftImage", 1);
  Press("buttonPunchImage", 2);
  Frame();
  world().NotifyFocus(false);
  GameManager& g = gm();
  // No frame has run since the focus was lost; the notification clears the flags itself, and the
  // counters follow in the next frame.
  EXPECT_FALSE(g.pushLeft || g.pushRight || g.pushJump || g.pushPunch || g.pushMakeBox || g.pushJackHammer);
  EXPECT_EQ(ImageColor("buttonLeftImage"), PRESSED_TINT);
  Frame();
  EXPECT_EQ(g.pushLeftCount, 0);
  world().NotifyFocus(true);
  Frame();
  EXPECT_FALSE(g.pushLeft) << "regaining the focus does nothing";
  // The finger stayed on the button throughout, so its lift is what finally removes the tint.
  Lift(1);
  EXPECT_NE(ImageColor("buttonLeftImage"), PRESSED_TINT);
}

TEST_F(InputTest, RReloadsWithoutCountingOnEveryFrameItIsHeld) {
  GameManager::retryCount = 3;
  KeyDown(eng::Key::R);
  Frame();
  EXPECT_EQ(Loads("GameMainScene"), 1);
  Frame(2);
  // One load in the first frame and one in each of the next two make 3, since the key is read as
  // held, not just as newly pressed.
  EXPECT_EQ(Loads("GameMainScene"), 3) << "each new stage's first step reads R again";
  EXPECT_EQ(GameManager::retryCount, 3);
}

}  // namespace
}  // namespace scenetest
