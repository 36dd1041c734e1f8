// The music and sound players' mute buttons and volume sliders, one table row per player.
#include <gtest/gtest.h>

#include <limits>

#include "services_test_support.hpp"

namespace servicestest {
namespace {

// One row holds all that differs between the two players, so each test body runs unchanged for
// both. The muted and volume functions read the audio source itself and not the preferences, so
// they need a live player.
struct Channel {
  const char* name;
  ControlNames controls;
  const char* muteKey;
  const char* volumeKey;
  const char* volumeEvent;
  bool (*muted)();
  float (*volume)();
  void (*pushMute)();
  void (*pointerUp)();
  void (*init)();
};

// GoogleTest finds this by argument lookup and prints the short name in failure messages, in place
// of the raw bytes of the struct.
void PrintTo(const Channel& c, std::ostream* os) { *os << c.name; }

const Channel CHANNELS[] = {
    {"music", MUSIC_CONTROLS, "MUSIC_MUTE", "MUSIC_VOLUME", "musicVolume",
     [] { return MusicManager::audioSourceMusic->mute(); }, [] { return MusicManager::audioSourceMusic->volume(); },
     MusicManager::PushButtonMusic, MusicManager::SliderMusicPointerUp, MusicManager::InitMusic},
    {"sound", SOUND_CONTROLS, "SOUND_MUTE", "SOUND_VOLUME", "effectVolume",
     [] { return SoundManager::audioSourceSound->mute(); }, [] { return SoundManager::audioSourceSound->volume(); },
     SoundManager::PushButtonSound, SoundManager::SliderSoundPointerUp, SoundManager::InitSound},
};

constexpr eng::Color GREY = {200, 200, 200, 255};
constexpr eng::Color WHITE = {255, 255, 255, 255};
// Press, move and release share this pointer id, which makes them one gesture.
constexpr int64_t FINGER = 7;

class SettingsControls : public ServicesTest, public ::testing::WithParamInterface<Channel> {
 protected:
  const Channel& channel() const { return GetParam(); }
  eng::GameObject& Find(const std::string& name) {
    eng::GameObject* o = world.Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  eng::UISlider& Slider() { return *Find(channel().controls.slider).GetComponent<eng::UISlider>(); }
  eng::Color SliderColour(const char* part) {
    return Find(channel().controls.slider + part).GetComponent<eng::UIImage>()->color;
  }
  // A mute has to agree in every place it shows: the audio source, the two buttons, of which
  // exactly one is active, the slider's response to input, and the colour of both slider images.
  void ExpectMuteShown(bool muted) {
    EXPECT_EQ(channel().muted(), muted);
    EXPECT_EQ(Find(channel().controls.button).activeSelf(), !muted);
    EXPECT_EQ(Find(channel().controls.buttonMute).activeSelf(), muted);
    EXPECT_EQ(Slider().interactable, !muted);
    EXPECT_EQ(SliderColour("Background"), muted ? GREY : WHITE);
    EXPECT_EQ(SliderColour("Fill"), muted ? GREY : WHITE);
  }
  // The finger stays down afterwards, so a test can look at the state in mid-drag before it calls
  // Release.
  void Drag(float from, float to) {
    const float y = channel().controls.y;
    services.ui.PointerDown(world, FINGER, SliderX(from), y);
    services.ui.PointerMove(world, FINGER, SliderX(to), y);
  }
  void Release(float at) { services.ui.PointerUp(world, FINGER, SliderX(at), channel().controls.y); }
};

TEST_P(SettingsControls, AStoredMuteGreysAndFixesTheSlider) {
  // Stored before the load, because the controls take their state from the preferences during the
  // scene's set-up.
  services.prefs.SetInt(channel().muteKey, 1);
  world.LoadSceneNow("TitleScene");
  ExpectMuteShown(true);
  Drag(1.0f, 0.25f);
  Release(0.25f);
  EXPECT_FLOAT_EQ(Slider().value(), 1.0f);
  EXPECT_FLOAT_EQ(channel().volume(), 1.0f);
  // The absent key shows that the release stored nothing either, not even the unchanged 1.0.
  EXPECT_FALSE(services.prefs.HasKey(channel().volumeKey));
}

TEST_P(SettingsControls, TheButtonsStoreTheMuteAndItHoldsInTheNextScene) {
  world.LoadSceneNow("TitleScene");
  ExpectMuteShown(false);

  EXPECT_TRUE(services.ui.Tap(world, channel().controls.button));
  EXPECT_EQ(services.prefs.GetInt(channel().muteKey), 1);
  ExpectMuteShown(true);
  // An assertion that ends the test is needed here, since back() on an empty list is undefined.
  ASSERT_FALSE(EventsOf(channel().volumeEvent).empty());
  // A mute reaches the audio backend as volume 0 and leaves the stored volume alone; unmuting
  // below brings back the default of 1.
  EXPECT_FLOAT_EQ(EventsOf(channel().volumeEvent).back().volume, 0.0f);

  world.Step();
  world.LoadSceneNow("GameMainScene");
  // These are new controls tied to the old player, so the new scene's set-up must have applied the
  // mute to them.
  ExpectMuteShown(true);

  EXPECT_TRUE(services.ui.Tap(world, channel().controls.buttonMute));
  EXPECT_EQ(services.prefs.GetInt(channel().muteKey), 0);
  ExpectMuteShown(false);
  EXPECT_FLOAT_EQ(EventsOf(channel().volumeEvent).back().volume, 1.0f);
}

TEST_P(SettingsControls, TheVolumeChangesWhileDraggingAndIsStoredOnRelease) {
  services.prefs.SetFloat(channel().volumeKey, 0.5f);
  world.LoadSceneNow("TitleScene");
  EXPECT_FLOAT_EQ(Slider().value(), 0.5f);
  EXPECT_FLOAT_EQ(channel().volume(), 0.5f);
  // Drops the volume events from the load, so that those read below come from the drag alone.
  audio().Clear();

  Drag(0.5f, 0.25f);
  EXPECT_FLOAT_EQ(channel().volume(), 0.25f);
  ASSERT_FALSE(EventsOf(channel().volumeEvent).empty());
  EXPECT_FLOAT_EQ(EventsOf(channel().volumeEvent).back().volume, 0.25f);
  // Mid-drag the source already plays at 0.25 while the preference still holds 0.5; the release is
  // what writes the new value.
  EXPECT_FLOAT_EQ(services.prefs.GetFloat(channel().volumeKey), 0.5f);
  EXPECT_TRUE(EventsOf("effect").empty());

  Release(0.25f);
  EXPECT_FLOAT_EQ(services.prefs.GetFloat(channel().volumeKey), 0.25f);

  world.Step();
  world.LoadSceneNow("GameMainScene");
  EXPECT_FLOAT_EQ(Slider().value(), 0.25f);
  EXPECT_FLOAT_EQ(channel().volume(), 0.25f);
}

// A NaN in the file (edited by hand) would play silent with the slider nowhere: it reads as the
// default, like a missing volume.
TEST_P(SettingsControls, ANanVolumeReadsAsTheDefault) {
  services.prefs.SetFloat(channel().volumeKey, std::numeric_limits<float>::quiet_NaN());
  world.LoadSceneNow("TitleScene");
  EXPECT_FLOAT_EQ(Slider().value(), 1.0f);
  EXPECT_FLOAT_EQ(channel().volume(), 1.0f);
}

TEST_P(SettingsControls, ControlsGoneWithTheirSceneAreSkipped) {
  world.LoadSceneNow("TitleScene");
  world.Step();
  // The empty scene takes the controls away but the persistent player stays, so the handlers run
  // with handles to objects that are gone.
  world.LoadSceneNow("EmptyScene");
  channel().pushMute();
  channel().pointerUp();
  channel().init();
  // The mute still takes effect and is stored, because it needs only the player. No volume is
  // stored, as there is no slider to read it from.
  EXPECT_TRUE(channel().muted());
  EXPECT_EQ(services.prefs.GetInt(channel().muteKey), 1);
  EXPECT_FALSE(services.prefs.HasKey(channel().volumeKey));
}

INSTANTIATE_TEST_SUITE_P(, SettingsControls, ::testing::ValuesIn(CHANNELS),
                         [](const ::testing::TestParamInfo<Channel>& info) { return std::string(info.param.name); });

TEST_F(ServicesTest, ReleasingTheSoundSliderPlaysTheTestClipOnceAtTheNewVolume) {
  world.LoadSceneNow("TitleScene");
  const float y = SOUND_CONTROLS.y;
  services.ui.PointerDown(world, 1, SliderX(0.8f), y);
  services.ui.PointerMove(world, 1, SliderX(0.6f), y);
  services.ui.PointerMove(world, 1, SliderX(0.4f), y);
  EXPECT_TRUE(EventsOf("effect").empty());
  // The two moves change the volume silently, and only the release plays the clip. The recorded
  // 0.4 shows that the final slider value was in force before the clip started.
  services.ui.PointerUp(world, 1, SliderX(0.4f), y);
  const auto effects = EventsOf("effect");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].clip, services.assets.Clip("soundTest"));
  EXPECT_FLOAT_EQ(effects[0].volume, 0.4f);
}

TEST_F(ServicesTest, ReleasingTheMusicSliderPlaysNoEffect) {
  world.LoadSceneNow("TitleScene");
  // There is no move in this gesture: the press alone sets the slider to 0.3, and the release
  // stores it.
  services.ui.PointerDown(world, 1, SliderX(0.3f), MUSIC_CONTROLS.y);
  services.ui.PointerUp(world, 1, SliderX(0.3f), MUSIC_CONTROLS.y);
  EXPECT_FLOAT_EQ(services.prefs.GetFloat("MUSIC_VOLUME"), 0.3f);
  EXPECT_TRUE(EventsOf("effect").empty());
}

}  // namespace
}  // namespace servicestest
