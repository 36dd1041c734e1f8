// The local advertising stand-in: scripted loading and showing counted in frames, events
// through the main-thread queue (also from another thread), none after Destroy.
#include <gtest/gtest.h>

#include <thread>

#include "engine/engine.hpp"
#include "engine/services.hpp"

using eng::AdCallbacks;
using eng::AdScript;
using eng::Advert;
using eng::LocalAds;

namespace {

// Records every event of one advert as a word.
struct Recorder {
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
  AdCallbacks Callbacks() {
    AdCallbacks c;
    c.onLoaded = [this] { Note("loaded"); };
    c.onFailedToLoad = [this](const std::string&) { Note("failedToLoad"); };
    c.onOpening = [this] { Note("opening"); };
    c.onFailedToShow = [this](const std::string&) { Note("failedToShow"); };
    c.onClosed = [this] { Note("closed"); };
    c.onUserEarnedReward = [this](const std::string&, double amount) {
      Note("reward");
      lastAmount = amount;
    };
    return c;
  }
  void Note(const std::string& e) {
    events.push_back(e);
    threads.push_back(std::this_thread::get_id());
  }
  double lastAmount = 0.0;
};

// One frame as the loop runs it, for the parts that matter here.
void Frame(eng::MainThreadQueue& q, LocalAds& ads) {
  q.Drain();
  ads.Tick();
}

using Words = std::vector<std::string>;

}  // namespace

TEST(Ads, LoadCompletesAfterItsDelayInFrames) {
  eng::MainThreadQueue q;
  AdScript script;
  script.loadDelayFrames = 3;
  LocalAds ads(q, script);
  Recorder r;
  auto ad = ads.CreateInterstitial("interstitial-unit", r.Callbacks());
  ASSERT_NE(ad, nullptr);
  ad->Load();
  Frame(q, ads);
  Frame(q, ads);
  EXPECT_FALSE(ad->IsLoaded());
  Frame(q, ads);  // the third tick completes it; the event waits for the next drain
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_TRUE(r.events.empty());
  q.Drain();
  EXPECT_EQ(r.events, Words{"loaded"});
}

TEST(Ads, InterstitialShowsOpensAndCloses) {
  eng::MainThreadQueue q;
  AdScript script;
  script.loadDelayFrames = 1;
  script.showFrames = 4;
  LocalAds ads(q, script);
  Recorder r;
  auto ad = ads.CreateInterstitial("i", r.Callbacks());
  ad->Load();
  Frame(q, ads);
  q.Drain();
  ASSERT_TRUE(ad->IsLoaded());
  EXPECT_FALSE(ads.Showing());
  ad->Show();
  EXPECT_FALSE(ad->IsLoaded());  // shown once
  EXPECT_TRUE(ads.Showing());
  EXPECT_DOUBLE_EQ(ads.ShowingSecondsLeft(), 4.0 / 60.0);
  for (int i = 0; i < 3; ++i) Frame(q, ads);
  EXPECT_TRUE(ads.Showing());
  EXPECT_DOUBLE_EQ(ads.ShowingSecondsLeft(), 1.0 / 60.0);
  Frame(q, ads);
  EXPECT_FALSE(ads.Showing());
  q.Drain();
  EXPECT_EQ(r.events, (Words{"loaded", "opening", "closed"}));
}

TEST(Ads, RewardedEarnsInTheScriptedOrder) {
  for (bool rewardFirst : {true, false}) {
    eng::MainThreadQueue q;
    AdScript script;
    script.loadDelayFrames = 0;
    script.showFrames = 2;
    script.rewardBeforeClose = rewardFirst;
    LocalAds ads(q, script);
    Recorder r;
    auto ad = ads.CreateRewarded("r", r.Callbacks());
    ad->Load();  // no delay: answered at the next drain
    q.Drain();
    ad->Show();
    for (int i = 0; i < 3; ++i) Frame(q, ads);
    if (rewardFirst) {
      EXPECT_EQ(r.events, (Words{"loaded", "opening", "reward", "closed"}));
    } else {
      EXPECT_EQ(r.events, (Words{"loaded", "opening", "closed", "reward"}));
    }
    EXPECT_GT(r.lastAmount, 0.0);
  }
}

TEST(Ads, ScriptedFailures) {
  eng::MainThreadQueue q;
  AdScript script;
  script.loadDelayFrames = 1;
  script.failLoad = true;
  LocalAds ads(q, script);
  Recorder r;
  auto ad = ads.CreateRewarded("r", r.Callbacks());
  ad->Load();
  Frame(q, ads);
  q.Drain();
  EXPECT_EQ(r.events, Words{"failedToLoad"});
  EXPECT_FALSE(ad->IsLoaded());
  // The script is read at each request: the next load succeeds, the show fails.
  ads.script.failLoad = false;
  ads.script.failShow = true;
  ad->Load();
  Frame(q, ads);
  q.Drain();
  ASSERT_TRUE(ad->IsLoaded());
  ad->Show();
  EXPECT_FALSE(ads.Showing());
  q.Drain();
  EXPECT_EQ(r.events, (Words{"failedToLoad", "loaded", "failedToShow"}));
  // Showing what is not loaded fails too.
  ads.script.failShow = false;
  ad->Show();
  q.Drain();
  EXPECT_EQ(r.events.back(), "failedToShow");
}

TEST(Ads, FailCreateAndFailInitialize) {
  eng::MainThreadQueue q;
  AdScript script;
  LocalAds ok(q, script);
  EXPECT_TRUE(ok.Initialize());
  script.failInitialize = true;
  script.failCreate = true;
  LocalAds bad(q, script);
  EXPECT_FALSE(bad.Initialize());
  EXPECT_EQ(bad.CreateInterstitial("i", {}), nullptr);
  EXPECT_EQ(bad.CreateRewarded("r", {}), nullptr);
}

TEST(Ads, NoAnswerNeverLoads) {
  eng::MainThreadQueue q;
  AdScript script;
  script.noAnswer = true;
  script.loadDelayFrames = 1;
  LocalAds ads(q, script);
  Recorder r;
  auto ad = ads.CreateRewarded("r", r.Callbacks());
  ad->Load();
  for (int i = 0; i < 1000; ++i) Frame(q, ads);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_TRUE(r.events.empty());
}

TEST(Ads, NoCallbackAfterDestroyEvenIfQueued) {
  eng::MainThreadQueue q;
  AdScript script;
  script.loadDelayFrames = 1;
  LocalAds ads(q, script);
  Recorder r;
  auto ad = ads.CreateRewarded("r", r.Callbacks());
  ad->Load();
  ads.Tick();  // loaded: the event is queued
  EXPECT_FALSE(q.empty());
  ad->Destroy();
  q.Drain();
  EXPECT_TRUE(r.events.empty());
  EXPECT_FALSE(ad->IsLoaded());
  ad->Load();  // a destroyed advert does nothing
  ad->Show();
  for (int i = 0; i < 5; ++i) Frame(q, ads);
  EXPECT_TRUE(r.events.empty());
}

TEST(Ads, NoCallbackAfterTheAdvertIsDeleted) {
  eng::MainThreadQueue q;
  AdScript script;
  script.loadDelayFrames = 1;
  LocalAds ads(q, script);
  Recorder r;
  auto ad = ads.CreateInterstitial("i", r.Callbacks());
  ad->Load();
  ads.Tick();
  ad.reset();
  q.Drain();
  ads.Tick();
  EXPECT_TRUE(r.events.empty());
}

TEST(Ads, ACallbackThatDestroysItsAdvertStopsTheRest) {
  eng::MainThreadQueue q;
  AdScript script;
  script.loadDelayFrames = 0;
  script.showFrames = 1;
  script.rewardBeforeClose = true;
  LocalAds ads(q, script);
  Words seen;
  std::unique_ptr<Advert> ad;
  AdCallbacks c;
  c.onLoaded = [&] { ad->Show(); };
  c.onUserEarnedReward = [&](const std::string&, double) {
    seen.push_back("reward");
    ad->Destroy();  // the game's handler releases the advert
  };
  c.onClosed = [&] { seen.push_back("closed"); };
  ad = ads.CreateRewarded("r", c);
  ad->Load();
  for (int i = 0; i < 5; ++i) Frame(q, ads);
  EXPECT_EQ(seen, Words{"reward"});
}

TEST(Ads, AdvertOutlivingItsClientIsHarmless) {
  eng::MainThreadQueue q;
  Recorder r;
  std::unique_ptr<Advert> ad;
  {
    AdScript script;
    script.loadDelayFrames = 1;
    LocalAds ads(q, script);
    ad = ads.CreateRewarded("r", r.Callbacks());
    ad->Load();
  }
  ad->Load();
  ad->Show();
  EXPECT_FALSE(ad->IsLoaded());
  q.Drain();
  EXPECT_TRUE(r.events.empty());
  ad.reset();
}

TEST(Ads, TwoAdvertsKeepTheirOwnEvents) {
  eng::MainThreadQueue q;
  AdScript script;
  script.loadDelayFrames = 2;
  LocalAds ads(q, script);
  Recorder ri, rr;
  auto inter = ads.CreateInterstitial("i", ri.Callbacks());
  auto reward = ads.CreateRewarded("r", rr.Callbacks());
  inter->Load();
  Frame(q, ads);
  reward->Load();
  Frame(q, ads);
  Frame(q, ads);
  q.Drain();
  EXPECT_EQ(ri.events, Words{"loaded"});
  EXPECT_EQ(rr.events, Words{"loaded"});
  EXPECT_TRUE(inter->IsLoaded());
  EXPECT_TRUE(reward->IsLoaded());
}

// A rewarded advert closed before it was watched out earns nothing.
TEST(Ads, ClosedBeforeTheRewardEarnsNothing) {
  eng::MainThreadQueue q;
  AdScript script;
  script.loadDelayFrames = 0;
  script.showFrames = 2;
  script.closeBeforeReward = true;
  LocalAds ads(q, script);
  Recorder r;
  auto ad = ads.CreateRewarded("r", r.Callbacks());
  ad->Load();
  q.Drain();
  ad->Show();
  for (int i = 0; i < 4; ++i) Frame(q, ads);
  EXPECT_EQ(r.events, (Words{"loaded", "opening", "closed"}));
}

// A client whose events go on after the game released the advert, loading or showing: they
// still arrive, for the game to drop; an idle released advert stays quiet.
TEST(Ads, LateEventsGoOnAfterDestroy) {
  struct Case {
    const char* name;
    bool showFirst;
    Words events;
  };
  for (const Case& c :
       {Case{"loading", false, {"loaded"}}, Case{"showing", true, {"loaded", "opening", "reward", "closed"}}}) {
    SCOPED_TRACE(c.name);
    eng::MainThreadQueue q;
    AdScript script;
    script.loadDelayFrames = 2;
    script.showFrames = 2;
    script.eventsAfterDestroy = true;
    LocalAds ads(q, script);
    Recorder r;
    auto ad = ads.CreateRewarded("r", r.Callbacks());
    ad->Load();
    if (c.showFirst) {
      for (int i = 0; i < 3; ++i) Frame(q, ads);
      ad->Show();
    }
    ad.reset();  // destroyed and deleted, as the game's release does
    for (int i = 0; i < 5; ++i) Frame(q, ads);
    EXPECT_EQ(r.events, c.events);
  }
}

// ---------------- through the frame loop ----------------

namespace {

class NoBackend final : public eng::Backend {
 public:
  void Install(eng::Engine&) override {}
  bool PollEvents(eng::Engine&) override { return true; }
  void Present(eng::Engine&) override {}
  bool Screenshot(eng::Engine&, const std::string&) override { return false; }
  bool realtime() const override { return false; }
};

// Game-level pause: the game's own steps do nothing while it is set.
bool g_paused = false;

class GameStep : public eng::ComponentOf<GameStep> {
 public:
  int steps = 0;
  void Update() override {
    if (!g_paused) ++steps;
  }
};

}  // namespace

TEST(Ads, EventsFromAnotherThreadArriveInOrderOnTheFrameLoopWhilePaused) {
  g_paused = false;
  eng::Engine engine(std::make_unique<NoBackend>());
  AdScript script;
  script.eventsFromThread = true;
  script.loadDelayFrames = 2;
  script.showFrames = 3;
  script.rewardBeforeClose = true;
  engine.services().ads = std::make_unique<LocalAds>(engine.services().mainQueue, script);
  auto& game = engine.world().Create("game").AddComponent<GameStep>();

  Recorder r;
  std::vector<uint64_t> frames;
  std::vector<bool> pausedAt;
  std::unique_ptr<Advert> ad;
  AdCallbacks c = r.Callbacks();
  auto note = [&] {
    frames.push_back(engine.world().frame());
    pausedAt.push_back(g_paused);
  };
  c.onLoaded = [&] {
    r.Note("loaded");
    note();
    g_paused = true;  // the game pauses and shows the advert
    ad->Show();
  };
  c.onOpening = [&] {
    r.Note("opening");
    note();
  };
  c.onUserEarnedReward = [&](const std::string&, double) {
    r.Note("reward");
    note();
  };
  c.onClosed = [&] {
    r.Note("closed");
    note();
    g_paused = false;
  };
  ad = engine.services().ads->CreateRewarded("rewarded-unit", c);
  ASSERT_NE(ad, nullptr);
  ad->Load();
  // A frame drains the queue, then ticks the client. The ticks of frames 0 and 1 finish the
  // load; the drain of frame 2 delivers "loaded" (the game pauses and shows); the ticks of
  // frames 2, 3 and 4 run the show, and the drain of frame 3 delivers "opening"; the drain
  // of frame 5 delivers reward and close.
  engine.Run(8);
  EXPECT_EQ(r.events, (Words{"loaded", "opening", "reward", "closed"}));
  EXPECT_EQ(frames, (std::vector<uint64_t>{2, 3, 5, 5}));
  EXPECT_EQ(pausedAt, (std::vector<bool>{false, true, true, true}));
  for (const auto& id : r.threads) EXPECT_EQ(id, std::this_thread::get_id());
  // The game stepped on frames 0, 1 and 5, 6, 7 only: paused from the drain of frame 2 to
  // the drain of frame 5, while the queue went on draining.
  EXPECT_EQ(game.steps, 5);
  EXPECT_FALSE(engine.services().ads->Showing());
  ad.reset();
}

TEST(Ads, DefaultServicesHaveALocalClient) {
  eng::Services s;
  ASSERT_NE(s.ads, nullptr);
  EXPECT_TRUE(s.ads->Initialize());
  EXPECT_NE(dynamic_cast<LocalAds*>(s.ads.get()), nullptr);
}
