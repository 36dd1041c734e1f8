// Retries: the count, the interstitial after the sixth, and every order of its events.
#include "scene/request_interstitial.hpp"
#include "scene_fixture.hpp"

namespace scenetest {
namespace {

class RetryTest : public SceneFixture {
 protected:
  // Scripted stand-in: loads in `loadFrames`, shows for `showFrames`.
  void Script(int loadFrames, int showFrames) {
    ads().script.loadDelayFrames = loadFrames;
    ads().script.showFrames = showFrames;
  }
  // The stage a fifth retry reaches: it asks for an advert at its start.
  void StartAfterFiveRetries() {
    GameManager::retryCount = 5;
    StartStage(4);
  }
};

TEST_F(RetryTest, RetriesReloadAtOnceAndCountOnNormalStages) {
  StartStage(3);
  for (int retry = 1; retry <= 5; ++retry) {
    gm().PushButtonRetry();
    Frame(2);  // the reload, then the new stage's first frame
    EXPECT_EQ(Loads("GameMainScene"), retry);
    EXPECT_EQ(GameManager::retryCount, retry);
    EXPECT_FALSE(GameManager::pause);
  }
  // Only the stage reached with five retries asks for an advert.
  EXPECT_NE(gm().requestInterstitial, nullptr);
}

TEST_F(RetryTest, StagesThatNeverCountOrShow) {
  struct Case {
    int stage;
    const char* scene;
  };
  for (const Case& c : {Case{21, "StageEndScene"}, Case{22, "GameMainScene"}}) {
    SCOPED_TRACE(c.stage);
    GameManager::retryCount = 0;
    StartStage(c.stage);
    for (int i = 0; i < 7; ++i) {
      gm().PushButtonRetry();
      Frame(2);
    }
    EXPECT_EQ(Loads(c.scene), 7);
    EXPECT_EQ(GameManager::retryCount, 0);
    EXPECT_EQ(gm().requestInterstitial, nullptr);
  }
}

TEST_F(RetryTest, SixthRetryShowsTheLoadedAdvertAndItsCloseReloads) {
  Script(1, 30);
  StartAfterFiveRetries();
  Frame(3);  // loaded
  ASSERT_TRUE(gm().requestInterstitial->IsLoaded());
  gm().PushButtonRetry();
  EXPECT_TRUE(GameManager::pause);
  EXPECT_EQ(GameManager::retryCount, 0);
  EXPECT_TRUE(Shown("canvasRetryWait"));
  Frame(10);
  EXPECT_EQ(Loads("GameMainScene"), 0);
  EXPECT_TRUE(ads().Showing());
  Frame(40);  // closed
  EXPECT_EQ(Loads("GameMainScene"), 1);
  EXPECT_FALSE(GameManager::pause);  // the new stage's set-up cleared it
  EXPECT_EQ(GameManager::retryCount, 0);
  EXPECT_EQ(gm().requestInterstitial, nullptr);  // count 0: no request
}

TEST_F(RetryTest, SixthRetryBeforeTheAdvertLoadedReloadsAndTheSeventhShows) {
  Script(100, 30);
  StartAfterFiveRetries();
  ads().script.loadDelayFrames = 1;
  gm().PushButtonRetry();
  Frame();
  EXPECT_EQ(Loads("GameMainScene"), 1);
  EXPECT_EQ(GameManager::retryCount, 6);
  Frame(3);
  ASSERT_NE(gm().requestInterstitial, nullptr);
  ASSERT_TRUE(gm().requestInterstitial->IsLoaded());
  gm().PushButtonRetry();
  EXPECT_TRUE(GameManager::pause);
  EXPECT_EQ(GameManager::retryCount, 0);
}

TEST_F(RetryTest, FailureToShowReloadsAsAnOrdinaryRetry) {
  Script(1, 30);
  StartAfterFiveRetries();
  Frame(3);
  ads().script.failShow = true;
  gm().PushButtonRetry();
  Frame(2);
  EXPECT_EQ(Loads("GameMainScene"), 1);
  EXPECT_EQ(GameManager::retryCount, 0);
}

TEST_F(RetryTest, NoAnswerMeansNoAdvertAndNoWait) {
  ads().script.noAnswer = true;
  StartAfterFiveRetries();
  Frame(200);
  gm().PushButtonRetry();
  Frame();
  EXPECT_EQ(Loads("GameMainScene"), 1);
  EXPECT_EQ(GameManager::retryCount, 6);
}

TEST_F(RetryTest, AnAdvertThatNeverClosesLetsTheWaitButtonReloadFromItsHundredAndFirstFrame) {
  Script(1, 1000000);
  StartAfterFiveRetries();
  Frame(3);
  gm().PushButtonRetry();
  auto* button = Element("buttonRetryWait")->GetComponent<eng::UIButton>();
  Frame(100);  // frames 1 to 100 of the window
  EXPECT_FALSE(button->interactable);
  Frame();  // frame 101
  EXPECT_TRUE(button->interactable);
  Tap("buttonRetryWait");
  Frame();
  EXPECT_EQ(Loads("GameMainScene"), 1);
}

TEST_F(RetryTest, MakingTheRequestFailsQuietly) {
  ads().script.failCreate = true;
  StartAfterFiveRetries();
  EXPECT_EQ(gm().requestInterstitial, nullptr);
  gm().PushButtonRetry();
  Frame();
  EXPECT_EQ(Loads("GameMainScene"), 1);
}

TEST_F(RetryTest, RetryOnTheFinalStageReloadsItsOwnScene) {
  StartStage(21);
  gm().RetryScene();
  Frame();
  EXPECT_EQ(Loads("StageEndScene"), 1);
  EXPECT_EQ(world().sceneName(), "StageEndScene");
}

// Events of a real client may come late or doubled; only the first reload counts.
class LateAdvertEventTest : public SceneFixture {
 protected:
  void SetUp() override {
    manual = &UseManualAds();
    GameManager::retryCount = 5;
    StartStage(4);
    ASSERT_EQ(manual->interstitials.size(), 1u);
    ad = manual->interstitials[0];
    ad->loaded = true;
  }
  ManualAds* manual = nullptr;
  std::shared_ptr<ManualAds::Ad> ad;
};

TEST_F(LateAdvertEventTest, ClosedAfterFailedToShowReloadsOnce) {
  gm().PushButtonRetry();
  ASSERT_EQ(ad->shows, 1);
  manual->Post(ad, FailedToShow);
  Frame();
  EXPECT_EQ(Loads("GameMainScene"), 1);
  EXPECT_TRUE(ad->destroyed);
  manual->Post(ad, Closed);  // reaches the reloaded stage's frame loop
  Frame(3);
  EXPECT_EQ(Loads("GameMainScene"), 1);
}

TEST_F(LateAdvertEventTest, AnEventQueuedAcrossASceneChangeIsDropped) {
  gm().PushButtonRetry();
  manual->Post(ad, Opening);
  Frame();
  gm().PushButtonMenu();  // leaves while the advert is showing
  manual->Post(ad, Closed);
  Frame();
  EXPECT_EQ(world().sceneName(), "TitleScene");
  Frame(2);
  EXPECT_EQ(world().sceneName(), "TitleScene");
  EXPECT_EQ(Loads("GameMainScene"), 0);
}

TEST_F(LateAdvertEventTest, EventsArriveWhilePaused) {
  gm().PushButtonRetry();
  ASSERT_TRUE(GameManager::pause);
  manual->Post(ad, Opening);
  manual->Post(ad, Closed);
  Frame();
  EXPECT_EQ(Loads("GameMainScene"), 1);
}

}  // namespace
}  // namespace scenetest
