#pragma once
// A headless engine with the two stage scenes and a stand-in title, driven frame by frame.
// Statics shared across scenes are reset around every test.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads.hpp"
#include "engine/engine.hpp"
#include "engine/ui.hpp"
#include "scene/scene_settings.hpp"
#include "scene/stage_scenes.hpp"
#include "scene/wait_windows.hpp"
#include "services/debug_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace scenetest {

class ManualAds;

inline void ResetSharedState() {
  GameManager::pause = false;
  GameManager::stageNo = 1;
  GameManager::retryCount = 0;
  scene::titleChangeSceneFlag = false;
  scene::adSettings = scene::AdSettings{};
  HintWaitManager::adLoad = false;
  DebugManager::ResetForTests();
}

class SceneFixture : public ::testing::Test {
 protected:
  explicit SceneFixture(int screenWidth = 1280, int screenHeight = 720)
      : engine(eng::MakeHeadlessBackend(screenWidth, screenHeight)) {
    ResetSharedState();
    eng::World& w = engine.world();
    scene::RegisterStageScenes(w);
    // Counts every build of each scene, so that a test sees reloads.
    for (const char* name : {"GameMainScene", "StageEndScene"}) {
      const bool finalStage = std::string(name) == "StageEndScene";
      w.RegisterScene(name, [this, name, finalStage](eng::World& world) {
        ++loads[name];
        scene::BuildStageScene(world, finalStage, options);
      });
    }
    w.RegisterScene("TitleScene", [this](eng::World& world) {
      ++loads["TitleScene"];
      world.Create("TitleStandIn");
    });
  }
  ~SceneFixture() override {
    engine.world().Clear();
    ResetSharedState();
    Util::gm = nullptr;
    Common::gm = nullptr;
  }

  eng::World& world() { return engine.world(); }
  eng::Services& services() { return engine.services(); }
  eng::LocalAds& ads() { return static_cast<eng::LocalAds&>(*services().ads); }
  GameManager& gm() {
    GameManager* g = world().FindComponent<GameManager>();
    EXPECT_NE(g, nullptr);
    return *g;
  }

  // Replaces the advertising stand-in with a client whose events the test raises.
  ManualAds& UseManualAds();

  // Loads the stage's scene and runs its first frame (set-up and one step).
  void StartStage(int stage) {
    GameManager::stageNo = stage;
    world().LoadSceneNow(stage == 21 ? "StageEndScene" : "GameMainScene");
    loads.clear();
    Frame();
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
  int Loads(const std::string& scene) { return loads[scene]; }

  void KeyDown(eng::Key k) { services().keyboard.QueueDown(k); }
  void KeyUp(eng::Key k) { services().keyboard.QueueUp(k); }

  // Presses and lifts a screen element by name, as a finger would.
  void Press(const std::string& element, int64_t finger = 1) {
    ASSERT_TRUE(services().ui.PressByName(world(), finger, element)) << element;
  }
  void Lift(int64_t finger = 1) { services().ui.ReleaseByName(world(), finger); }
  void Tap(const std::string& element) { ASSERT_TRUE(services().ui.Tap(world(), element)) << element; }

  // A player placed by the test, not by the builder: on no grid, without gravity, so that it
  // stays where the test puts it while its step runs.
  PlayerManager& StandInPlayer(GameManager& g) {
    PlayerManager& p = world().Create("player").AddComponent<PlayerManager>();
    p.gm = &g;
    p.ID = GameManager::PLAYER_ID_BASE;
    p.type = ManagerBase::TYPE::PLAYER;
    g.playerManager = &p;
    return p;
  }

  eng::GameObject* Element(const std::string& name) { return world().Find(name); }
  bool Shown(const std::string& name) {
    eng::GameObject* e = Element(name);
    return e != nullptr && e->activeInHierarchy();
  }
  std::string TextOf(eng::GameObject* element) {
    auto* t = element != nullptr ? element->GetComponent<eng::UIText>() : nullptr;
    return t != nullptr ? t->text : "<none>";
  }

  eng::Engine engine;
  std::map<std::string, int> loads;
  // How the next stage loads build their stage (a test's own layout or builder).
  scene::StageSceneOptions options;
};

// An advertising client whose events the test raises by hand, in any order, through the frame
// loop's queue. Unlike the stand-in, a destroyed advert still gets what was queued for it, as
// a real client's late events may.
class ManualAds final : public eng::AdsClient {
 public:
  struct Ad {
    std::string unitId;
    eng::AdCallbacks callbacks;
    bool loaded = false;
    bool destroyed = false;
    int shows = 0;
  };
  class Handle final : public eng::Advert {
   public:
    explicit Handle(std::shared_ptr<Ad> ad) : ad_(std::move(ad)) {}
    void Load() override {}
    bool IsLoaded() const override { return ad_->loaded && !ad_->destroyed; }
    void Show() override { ++ad_->shows; }
    void Destroy() override { ad_->destroyed = true; }

   private:
    std::shared_ptr<Ad> ad_;
  };

  explicit ManualAds(eng::MainThreadQueue& queue) : queue_(queue) {}
  bool Initialize() override { return true; }
  std::unique_ptr<eng::Advert> CreateInterstitial(const std::string& unitId, eng::AdCallbacks c) override {
    return Make(interstitials, unitId, std::move(c));
  }
  std::unique_ptr<eng::Advert> CreateRewarded(const std::string& unitId, eng::AdCallbacks c) override {
    return Make(rewarded, unitId, std::move(c));
  }
  // Queues an event of an advert for the next frame.
  void Post(const std::shared_ptr<Ad>& ad, std::function<void(const eng::AdCallbacks&)> event) {
    queue_.Post([ad, event] { event(ad->callbacks); });
  }

  bool failCreate = false;
  std::vector<std::shared_ptr<Ad>> interstitials;
  std::vector<std::shared_ptr<Ad>> rewarded;

 private:
  std::unique_ptr<eng::Advert> Make(std::vector<std::shared_ptr<Ad>>& into, const std::string& unitId,
                                    eng::AdCallbacks c) {
    if (failCreate) return nullptr;
    auto ad = std::make_shared<Ad>();
    ad->unitId = unitId;
    ad->callbacks = std::move(c);
    into.push_back(ad);
    return std::make_unique<Handle>(ad);
  }
  eng::MainThreadQueue& queue_;
};

inline ManualAds& SceneFixture::UseManualAds() {
  auto client = std::make_unique<ManualAds>(services().mainQueue);
  ManualAds& manual = *client;
  services().ads = std::move(client);
  return manual;
}

inline void Closed(const eng::AdCallbacks& c) { c.onClosed(); }
inline void Opening(const eng::AdCallbacks& c) { c.onOpening(); }
inline void Loaded(const eng::AdCallbacks& c) { c.onLoaded(); }
inline void FailedToShow(const eng::AdCallbacks& c) { c.onFailedToShow("test"); }
inline void FailedToLoad(const eng::AdCallbacks& c) { c.onFailedToLoad("test"); }
inline void Reward(const eng::AdCallbacks& c) { c.onUserEarnedReward("Reward", 1.0); }

}  // namespace scenetest
