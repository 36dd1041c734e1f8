#pragma once
// A test's services and world with the front scenes registered, stand-ins for the two stage
// scenes, and every shared flag back at its program-start value around each test.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/services.hpp"
#include "engine/world.hpp"
#include "front/front_scenes.hpp"
#include "front/language_setting_manager.hpp"
#include "front/title_manager.hpp"
#include "services/debug_manager.hpp"
#include "services/music_manager.hpp"
#include "services/musics.hpp"
#include "services/sound_manager.hpp"
#include "services/sounds.hpp"
#include "world/game_manager.hpp"

namespace fronttest {

struct StageVisit {
  std::string scene;
  int stageNo;
};

class FrontTest : public ::testing::Test {
 protected:
  FrontTest() {
    services.errorLog.SetQuiet(true);
    for (const auto& c : MUSICS_CLIPS) services.assets.AddClip({c.name, "", 1.0f});
    for (const auto& c : SOUNDS_CLIPS) services.assets.AddClip({c.name, "", 1.0f});
    ResetShared();
    front::RegisterFrontScenes(world);
    for (const char* stage : {front::GAME_MAIN_SCENE, front::STAGE_END_SCENE})
      world.RegisterScene(stage, [this, stage](eng::World&) { visits.push_back({stage, GameManager::stageNo}); });
  }
  ~FrontTest() override {
    world.Clear();
    ResetShared();
  }

  static void ResetShared() {
    TitleManager::changeSceneFlag = false;
    TitleManager::errorAnalytics = false;
    TitleManager::errorAdvertising = false;
    TitleManager::config = TitleConfig{};
    LanguageSettingManager::checkIDFA = false;
    DebugManager::ResetForTests();
    MusicManager::scene = MusicManager::SCENE::NONE;
    GameManager::stageNo = 1;
  }

  eng::Prefs& prefs() { return services.prefs; }
  eng::LocalAnalytics& analytics() { return static_cast<eng::LocalAnalytics&>(*services.analytics); }
  eng::LocalAds& ads() { return static_cast<eng::LocalAds&>(*services.ads); }
  eng::RecordingAudio& audio() { return static_cast<eng::RecordingAudio&>(*services.audio); }

  std::vector<std::pair<std::string, std::string>> Events() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& e : analytics().events()) {
      EXPECT_EQ(e.value, 1) << e.itemId;
      out.emplace_back(e.contentType, e.itemId);
    }
    return out;
  }

  // Loads the title and runs its first frame (set-up, then one step of the animation).
  TitleManager& OpenTitle() {
    world.LoadSceneNow(front::TITLE_SCENE);
    world.Step();
    TitleManager* tm = world.FindComponent<TitleManager>();
    EXPECT_NE(tm, nullptr);
    return *tm;
  }

  // Runs frames until the title's step has run with its count at `n`.
  void RunUntilCount(const TitleManager& tm, int n) {
    while (tm.count <= n) world.Step();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step();
  }

  eng::GameObject& Find(const std::string& name) {
    eng::GameObject* o = world.Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  bool Shown(const std::string& name) { return eng::UISystem::Shown(Find(name)); }
  // A tap at the element's centre; false when something else takes it.
  bool Tap(const std::string& name) { return services.ui.Tap(world, name); }
  // Through the menu to the settings panel.
  void OpenSettings(TitleManager& tm) {
    tm.TapTitle();
    tm.PushSetting();
  }

  eng::Services services;  // first: the world's components use it while dying
  eng::World world;
  std::vector<StageVisit> visits;
};

}  // namespace fronttest
