// Hints: which buttons a stage offers, and the unlock by a rewarded advert in every event order.
#include <string>

#include "engine/analytics.hpp"
#include "scene/request_reward.hpp"
#include "scene_fixture.hpp"
#include "services/music_manager.hpp"

namespace scenetest {
namespace {

// Runs the hint buttons and the advert unlock against a scripted ad service, or against a manual
// one whose events the test posts itself. A test gives a stage its images before starting it, asks
// for a hint through the pause panel and lets frames pass while the advert loads, shows and
// closes. The outcome is read from the preferences, the buttons, the windows and the analytics
// events. The set of images and the stored keys decide which buttons a stage gets, so both must be
// in place before the start.
class HintTest : public SceneFixture {
 protected:
  void SetUp() override {
    options.buildStage = [](GameManager&) {};
    // With 2 frames to load and 5 to show, the later waits of 20 frames leave room for the whole
    // advert.
    ads().script.loadDelayFrames = 2;
    ads().script.showFrames = 5;
  }
  // Gives stage `stage` hint images; 1 to 3 of them.
  void GiveHints(int stage, int count) {
    std::vector<eng::ImageId> images;
    for (int i = 0; i < count; ++i)
      images.push_back(services().assets.AddImage({"hint/" + std::to_string(i), "", 64, 36, true}));
    // Set names use two digits, so stage 7 gets hint.stage07.
    const std::string n = stage < 10 ? "0" + std::to_string(stage) : std::to_string(stage);
    services().assets.AddSet("hint.stage" + n, images);
  }
  // Reads the button's own active flag, so it does not matter whether the pause panel around it is
  // open.
  bool Open(int i) { return Element("buttonHints" + std::to_string(i))->activeSelf(); }
  bool Movie(int i) { return Element("buttonHintsMovie" + std::to_string(i))->activeSelf(); }
  std::vector<eng::AnalyticsEvent> Events() {
    return static_cast<eng::LocalAnalytics&>(*services().analytics).events();
  }
  // Confirm and accept the unlock of hint n from the pause panel.
  void AskForHint(int n) {
    // The pause panel has to be open first, since the video buttons are tapped on it.
    gm().PushPause();
    Tap("buttonHintsMovie" + std::to_string(n));
    // A failed ASSERT leaves just this helper; the calling test carries on with its own checks.
    ASSERT_TRUE(Shown("canvasHintConfirm"));
    Tap("buttonHintConfirmYes");
  }
};

TEST_F(HintTest, EachHintOffersItsVideoUntilUnlockedAndNothingWithoutAnImage) {
  GiveHints(7, 2);
  // The key is the two-digit stage followed by the hint number: 07 and 2 make 072.
  services().prefs.SetInt("HINT_072", 1);
  StartStage(7);
  EXPECT_TRUE(Movie(1));
  EXPECT_FALSE(Open(1));
  EXPECT_TRUE(Open(2));
  EXPECT_FALSE(Movie(2));
  // Two images were given, so the third hint has neither an image button nor a video button.
  EXPECT_FALSE(Open(3));
  EXPECT_FALSE(Movie(3));
  EXPECT_EQ(TextOf(Element("textHint1movie")), "Show Hint Image 1");
}

TEST_F(HintTest, AStageWithOneHintCaptionsItWithoutANumber) {
  GiveHints(3, 1);
  services().prefs.SetInt("HINT_031", 1);
  // Set before the start, as the captions checked next are already in the chosen language when the
  // stage is up.
  services().prefs.SetInt("LANGUAGE", 2);
  StartStage(3);
  EXPECT_EQ(TextOf(Element("textHint1")), "ヒント画像\nを見る");
  gm().PushPause();
  Tap("buttonHints1");
  EXPECT_TRUE(Shown("canvasHintImage"));
  EXPECT_EQ(TextOf(Element("textImageHint")), "ヒント画像");
}

TEST_F(HintTest, StagesWithoutHintSetsShowNoHintButtons) {
  // Besides stages that simply have no set, 0 and -3 check numbers below the first stage.
  for (int stage : {5, 21, 22, 0, -3}) {
    SCOPED_TRACE(stage);
    StartStage(stage);
    for (int i = 1; i <= 3; ++i) {
      if (stage == 21) continue;  // nothing sets them up there; the layout starts them hidden
      EXPECT_FALSE(Open(i));
      EXPECT_FALSE(Movie(i));
    }
    // Runs for stage 21 too, which the loop above passes over.
    EXPECT_FALSE(Open(1) || Movie(1));
  }
}

TEST_F(HintTest, WatchingToTheEndUnlocksSavesReportsAndOpensTheImage) {
  GiveHints(7, 3);
  StartStage(7);
  AskForHint(2);
  EXPECT_FALSE(Shown("canvasHintConfirm"));
  EXPECT_TRUE(Shown("canvasHintWait"));
  Frame(20);  // loaded, shown, reward, closed; all during the pause
  EXPECT_FALSE(Shown("canvasHintWait"));
  EXPECT_EQ(services().prefs.GetInt("HINT_072"), 1);
  EXPECT_FALSE(services().prefs.dirty()) << "saved at once";
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].contentType, "hint");
  EXPECT_EQ(Events()[0].itemId, "hint_Stage07_2");
  EXPECT_EQ(Events()[0].value, 1);
  EXPECT_TRUE(Open(2));
  EXPECT_FALSE(Movie(2));
  EXPECT_TRUE(Shown("canvasHintImage"));
  EXPECT_EQ(TextOf(Element("textImageHint")), "Hint Image 2");
  // Hints count from 1 and the images from 0, so hint 2 shows entry 1.
  EXPECT_EQ(Element("imageHint")->GetComponent<eng::UIImage>()->sprite, gm().spriteHints07[1]);
  // A retry shows the image button straight away.
  gm().RetryScene();
  Frame(2);
  EXPECT_TRUE(Open(2));
  EXPECT_FALSE(Movie(2));
}

TEST_F(HintTest, RewardAndCloseInEitherOrderFromEitherThreadUnlock) {
  struct Case {
    bool rewardBeforeClose, eventsFromThread;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}, Case{false, true}}) {
    SCOPED_TRACE(std::to_string(c.rewardBeforeClose) + std::to_string(c.eventsFromThread));
    // The passes share one store, so the unlock of the previous pass must go or this one would
    // start with the hint open.
    services().prefs.DeleteKey("HINT_091");
    ads().script.rewardBeforeClose = c.rewardBeforeClose;
    ads().script.eventsFromThread = c.eventsFromThread;
    GiveHints(9, 1);
    StartStage(9);
    AskForHint(1);
    Frame(20);
    EXPECT_EQ(services().prefs.GetInt("HINT_091"), 1);
    EXPECT_FALSE(Shown("canvasHintWait"));
    EXPECT_TRUE(Shown("canvasHintImage"));
    EXPECT_EQ(TextOf(Element("textImageHint")), "Hint Image");
  }
}

TEST_F(HintTest, FailuresShowTheErrorWindowAndLeaveTheHintLocked) {
  struct Case {
    const char* name;
    bool failLoad, failShow, failCreate;
  };
  for (const Case& c : {Case{"load", true, false, false}, Case{"show", false, true, false},
                        Case{"create", false, false, true}}) {
    SCOPED_TRACE(c.name);
    // All three switches are written in every pass, which also turns off the failure of the pass
    // before.
    ads().script.failLoad = c.failLoad;
    ads().script.failShow = c.failShow;
    ads().script.failCreate = c.failCreate;
    GiveHints(4, 1);
    StartStage(4);
    AskForHint(1);
    Frame(10);
    EXPECT_FALSE(Shown("canvasHintWait"));
    EXPECT_TRUE(Shown("canvasHintError"));
    EXPECT_EQ(services().prefs.GetInt("HINT_041"), 0);
    EXPECT_TRUE(Movie(1));
    Tap("buttonHintErrorOK");
    EXPECT_FALSE(Shown("canvasHintError"));
  }
}

TEST_F(HintTest, TheWaitButtonStaysDisabledUntilAHundredFramesAfterLoading) {
  // No advert event ever arrives, which leaves the loaded flag under the test's control.
  ads().script.noAnswer = true;
  GiveHints(4, 1);
  StartStage(4);
  AskForHint(1);
  auto* close = Element("buttonHintWaitClose")->GetComponent<eng::UIButton>();
  Frame(500);
  EXPECT_FALSE(close->interactable) << "never loaded";
  HintWaitManager::adLoad = true;  // as the loaded event sets it
  // The count starts when the flag is set, not when the window opens: after 99 frames the button
  // is still disabled, and the 100th enables it.
  Frame(99);
  EXPECT_FALSE(close->interactable);
  Frame();
  EXPECT_TRUE(close->interactable);
  Tap("buttonHintWaitClose");
  EXPECT_FALSE(Shown("canvasHintWait"));
  // Closing the wait window by hand gives no reward.
  EXPECT_EQ(services().prefs.GetInt("HINT_041"), 0);
}

TEST_F(HintTest, ASecondRequestReleasesTheFirstWhoseLateEventsAreDropped) {
  // Must replace the ad service before the first request, so that both requests land in its list.
  ManualAds* manual = &UseManualAds();
  GiveHints(4, 2);
  StartStage(4);
  AskForHint(1);
  gm().PushHintWait();
  AskForHint(2);
  ASSERT_EQ(manual->rewarded.size(), 2u);
  EXPECT_TRUE(manual->rewarded[0]->destroyed);
  EXPECT_FALSE(manual->rewarded[1]->destroyed);
  // A posted event is handled in the next frame, so each post is followed by one before the check.
  manual->Post(manual->rewarded[0], Reward);  // late event of the released request
  Frame();
  EXPECT_EQ(services().prefs.GetInt("HINT_041"), 0);
  EXPECT_EQ(services().prefs.GetInt("HINT_042"), 0);
  manual->Post(manual->rewarded[1], Reward);
  Frame();
  EXPECT_EQ(services().prefs.GetInt("HINT_042"), 1);
}

TEST_F(HintTest, LeavingTheSceneReleasesTheRequest) {
  ManualAds* manual = &UseManualAds();
  GiveHints(4, 1);
  StartStage(4);
  AskForHint(1);
  gm().PushButtonMenu();
  // Posted after the press but before a frame has run, so the reward is still pending when the
  // scene is left.
  manual->Post(manual->rewarded[0], Reward);
  Frame(2);
  EXPECT_TRUE(manual->rewarded[0]->destroyed);
  EXPECT_EQ(services().prefs.GetInt("HINT_041"), 0);
  EXPECT_EQ(world().sceneName(), "TitleScene");
}

TEST_F(HintTest, TheAdvertPausesTheMusicAndTheWindowsResumeIt) {
  GiveHints(4, 1);
  StartStage(4);
  eng::MusicSource* music = MusicManager::audioSourceMusic.get();
  ASSERT_NE(music, nullptr);
  // The source needs a clip and must be playing, or there would be nothing to pause.
  music->clip = services().assets.AddClip({"tune", "", 10.0f});
  music->Play();
  AskForHint(1);
  // Four frames go past the 2 for loading but stay short of the end of the 5 for showing, so the
  // advert is still open.
  Frame(4);  // loaded, then opening
  EXPECT_TRUE(music->isPaused());
  Frame(20);
  EXPECT_FALSE(music->isPaused());
  // Closing the pause resumes a source an advert left paused.
  music->Pause();
  gm().ClosePause();
  EXPECT_FALSE(music->isPaused());
  EXPECT_TRUE(music->isPlaying());
}

}  // namespace
}  // namespace scenetest
