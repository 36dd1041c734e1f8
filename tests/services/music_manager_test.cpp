/*
 * Checks which track the music player picks, when a track restarts and when it simply runs on. The
 * tests write the stage last played to the preferences, then load a scene or make the service
 * objects directly, and read the started clips back from the recorded audio events. The scene
 * value and the audio source are static members of MusicManager, so they carry over from one scene
 * to the next, and a test has to set the scene value before the PlayMusic call that should use it.
 */
#include <gtest/gtest.h>

#include "services_test_support.hpp"

namespace servicestest {
namespace {

using SCENE = MusicManager::SCENE;

class MusicManagerTest : public ServicesTest {
 protected:
  void Enter(const char* sceneName, int lastPlayStage) {
    // The preference is written before the load because the scene's set-up already starts the
    // track for that stage; setting it afterwards would leave the earlier stage's music chosen.
    services.prefs.SetInt("LAST_PLAY_STAGE_NO", lastPlayStage);
    world.LoadSceneNow(sceneName);
  }
  // The clips come in the order they were started. A track that merely runs on adds no entry, so
  // the length of the list counts real starts.
  std::vector<eng::ClipId> Started() {
    std::vector<eng::ClipId> clips;
    for (const auto& e : EventsOf("music")) clips.push_back(e.clip);
    return clips;
  }
  eng::ClipId Clip(const char* name) { return services.assets.Clip(name); }
};

struct TrackCase {
  int lastPlayStage;
  SCENE scene;
  const char* track;
};

std::string TrackCaseName(const ::testing::TestParamInfo<TrackCase>& info) {
  static const char* const SCENE_NAMES[] = {"None", "Title", "Game", "GetHolySword"};
  // The enum value is the index, so the names must stay in the order of the enumerators. The row
  // with stage 21 and GET_HOLY_SWORD becomes "Stage21GetHolySword".
  return "Stage" + std::to_string(info.param.lastPlayStage) + SCENE_NAMES[static_cast<int>(info.param.scene)];
}

class MusicTrackChoice : public MusicManagerTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(MusicTrackChoice, StartsTheTrackOfTheStageLastPlayedAndTheContext) {
  const TrackCase& c = GetParam();
  services.prefs.SetInt("LAST_PLAY_STAGE_NO", c.lastPlayStage);
  // No scene is loaded here, so the single start expected below comes from the explicit PlayMusic
  // call.
  MakeServiceObjects(world);
  MusicManager::scene = c.scene;
  MusicManager::PlayMusic();
  EXPECT_EQ(Started(), std::vector<eng::ClipId>{Clip(c.track)});
  EXPECT_TRUE(MusicManager::audioSourceMusic->isPlaying());
}

// The rows sit on the borders of the choice: 13 and 14 separate the halves, at 21 the scene value
// decides, 22 gives the clear track even for GET_HOLY_SWORD, and 23 falls back to the first half.
INSTANTIATE_TEST_SUITE_P(, MusicTrackChoice,
                         ::testing::Values(TrackCase{0, SCENE::TITLE, "bgm_first_half"},
                                           TrackCase{13, SCENE::GAME, "bgm_first_half"},
                                           TrackCase{14, SCENE::GAME, "bgm_second_half"},
                                           TrackCase{20, SCENE::TITLE, "bgm_second_half"},
                                           TrackCase{21, SCENE::NONE, "bgm_second_half"},
                                           TrackCase{21, SCENE::TITLE, "bgm_second_half"},
                                           TrackCase{21, SCENE::GAME, "bgm_end"},
                                           TrackCase{21, SCENE::GET_HOLY_SWORD, "bgm_get_holy_sword"},
                                           TrackCase{22, SCENE::TITLE, "bgm_clear"},
                                           TrackCase{22, SCENE::GET_HOLY_SWORD, "bgm_clear"},
                                           TrackCase{23, SCENE::GAME, "bgm_first_half"}),
                         TrackCaseName);

TEST_F(MusicManagerTest, TheCurrentTrackRunsOnAcrossRetriesAndSceneLoads) {
  Enter("GameMainScene", 13);
  Step(3);
  Enter("GameMainScene", 14);  // the next stage
  Step(3);
  Enter("GameMainScene", 14);  // a retry
  Step(3);
  Enter("TitleScene", 14);
  // Four loads give two starts: 13 picks the first half, 14 the second, and the retry and the
  // title pick the second again, which is already playing.
  EXPECT_EQ(Started(), (std::vector<eng::ClipId>{Clip("bgm_first_half"), Clip("bgm_second_half")}));
  EXPECT_TRUE(EventsOf("stop").empty());
  EXPECT_TRUE(MusicManager::audioSourceMusic->isPlaying());
}

TEST_F(MusicManagerTest, TheSwordTrackRestartsEachTimeItIsWon) {
  Enter("StageEndScene", 21);
  // The load has already started bgm_end, since StageEndScene sets GAME and the stage is 21. Both
  // sword calls then start their clip, while of the two GAME calls only the first does: five
  // requests, four starts.
  MusicManager::scene = SCENE::GET_HOLY_SWORD;
  MusicManager::PlayMusic();
  MusicManager::PlayMusic();
  MusicManager::scene = SCENE::GAME;  // the sword window closes
  MusicManager::PlayMusic();
  MusicManager::PlayMusic();
  EXPECT_EQ(Started(), (std::vector<eng::ClipId>{Clip("bgm_end"), Clip("bgm_get_holy_sword"),
                                                 Clip("bgm_get_holy_sword"), Clip("bgm_end")}));
}

TEST_F(MusicManagerTest, ASecondPlayerInALaterSceneRemovesItselfAndTheFirstPlaysOn) {
  Enter("TitleScene", 0);
  // Plain pointers are enough here because they are compared for identity after the second load,
  // to show that the surviving player is the first one and not an equal replacement.
  const eng::MusicSource* first = MusicManager::audioSourceMusic.get();
  const eng::EffectSource* firstEffects = SoundManager::audioSourceSound.get();
  Step(1);
  Enter("GameMainScene", 0);
  Step(1);
  EXPECT_EQ(CountLive<MusicManager>(), 1);
  EXPECT_EQ(CountLive<SoundManager>(), 1);
  EXPECT_EQ(CountLive<AnalyticsLogManager>(), 1);
  EXPECT_EQ(MusicManager::audioSourceMusic.get(), first);
  EXPECT_EQ(SoundManager::audioSourceSound.get(), firstEffects);
  EXPECT_TRUE(first->gameObject().persistent);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(EventsOf("stop").empty());
  EXPECT_EQ(Started().size(), 1u);
}

TEST_F(MusicManagerTest, WithoutAPlayerTheOperationsDoNothing) {
  world.LoadSceneNow("EmptyScene");
  MusicManager::InitMusic();
  MusicManager::PushButtonMusic();
  MusicManager::PlayMusic();
  EXPECT_TRUE(audio().events().empty());
}

TEST_F(MusicManagerTest, MissingTracksPlayNothing) {
  eng::Services bare;  // no clips at all
  // The bare services must be current before the world is built, so that the objects made in it
  // look their clips up there and find none. The inner block ends that world while these services
  // still exist.
  eng::SetCurrentServices(&bare);
  bare.errorLog.SetQuiet(true);
  {
    eng::World w;
    MakeServiceObjects(w);
    MusicManager::PlayMusic();
    EXPECT_EQ(MusicManager::musics.bgm_first_half, eng::NO_CLIP);
    EXPECT_FALSE(MusicManager::audioSourceMusic->isPlaying());
  }
  EXPECT_TRUE(static_cast<eng::RecordingAudio&>(*bare.audio).events().empty());
  // The fixture's own services become current again before the bare ones go out of scope, as the
  // fixture's destructor still has a world to clear.
  eng::SetCurrentServices(&services);
}

}  // namespace
}  // namespace servicestest
