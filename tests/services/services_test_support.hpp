/*
 * Gives each service test its own platform services and world, and lets it act through scene
 * loads, frame steps and pointer events. Loading a settings scene makes the service objects, ties
 * new controls to the static handlers of MusicManager and SoundManager, and then runs InitMusic
 * and InitSound to bring the controls in line with the stored settings. Results are read from the
 * recorded audio events, the preferences and the live objects. The managers keep static state that
 * outlasts a test, so the fixture resets part of it and clears its world at the end.
 */
#pragma once
// A test's platform services and world, with every music and sound clip known to the assets,
// and the tiny scenes that hand their mute buttons and sliders to the players.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services.hpp"
#include "engine/ui_build.hpp"
#include "engine/world.hpp"
#include "services/analytics_log_manager.hpp"
#include "services/debug_manager.hpp"
#include "services/music_manager.hpp"
#include "services/service_objects.hpp"
#include "services/sound_manager.hpp"

namespace servicestest {

// Slider element: 200 wide at (0, y), so a pointer at x = -100 + 200 v sets the value v.
inline constexpr float SLIDER_WIDTH = 200.0f;
// For 0.25 this gives -100 + 50 = -50; the values 0 and 1 fall on the two ends of the slider.
inline float SliderX(float value) { return -SLIDER_WIDTH / 2.0f + SLIDER_WIDTH * value; }

struct ControlNames {
  std::string button;      // shown while on; its press mutes
  std::string buttonMute;  // shown while muted; its press unmutes
  std::string slider;
  float y;
};
// The two rows lie 120 apart, more than the 40 of a button's height, so a pointer on one row
// cannot hit a control of the other.
inline const ControlNames MUSIC_CONTROLS = {"buttonMusic", "buttonMusicMute", "sliderMusic", 60.0f};
inline const ControlNames SOUND_CONTROLS = {"buttonSound", "buttonSoundMute", "sliderSound", -60.0f};

// Borrowed pointers, used only while a scene is being built. Whatever the managers keep for longer
// is stored as a handle.
struct Controls {
  eng::GameObject* button = nullptr;
  eng::GameObject* buttonMute = nullptr;
  eng::UISlider* slider = nullptr;
  eng::UIImage* background = nullptr;
  eng::UIImage* fill = nullptr;
};

inline Controls MakeControls(eng::GameObject& canvas, const ControlNames& names) {
  Controls c;
  c.button = &eng::MakeButton(canvas, names.button, {-150.0f, names.y, 40.0f, 40.0f}, eng::NO_IMAGE);
  // Both buttons take the same rectangle, so at most one of them should be active at a time for a
  // press to have a clear target.
  c.buttonMute = &eng::MakeButton(canvas, names.buttonMute, {-150.0f, names.y, 40.0f, 40.0f}, eng::NO_IMAGE);
  eng::GameObject& slider = eng::MakeElement(canvas, names.slider, {0.0f, names.y, SLIDER_WIDTH, 20.0f});
  c.slider = &slider.AddComponent<eng::UISlider>();
  // The image names are the slider's name plus a suffix, as in "sliderMusicBackground"; the
  // settings tests find the images by these composed names.
  c.background = eng::MakeImage(slider, names.slider + "Background", {0, 0, SLIDER_WIDTH, 20.0f}, eng::NO_IMAGE)
                     .GetComponent<eng::UIImage>();
  c.fill = eng::MakeImage(slider, names.slider + "Fill", {0, 0, SLIDER_WIDTH, 20.0f}, eng::NO_IMAGE)
               .GetComponent<eng::UIImage>();
  return c;
}

// What the title's and the stage's set-up do with their settings controls.
inline void BuildSettingsScene(eng::World& world, MusicManager::SCENE scene) {
  // Each settings scene makes its own service objects, as if it were the first one loaded. In a
  // later scene the new players meet the persistent ones and are expected to remove themselves.
  MakeServiceObjects(world);
  eng::GameObject& canvas = eng::MakeCanvas(world, "canvasSetting", 0);
  const Controls m = MakeControls(canvas, MUSIC_CONTROLS);
  m.button->GetComponent<eng::UIButton>()->onClick = MusicManager::PushButtonMusic;
  m.buttonMute->GetComponent<eng::UIButton>()->onClick = MusicManager::PushButtonMusicMute;
  m.slider->onValueChanged = MusicManager::SliderMusicOnValueChange;
  m.slider->onPointerUp = MusicManager::SliderMusicPointerUp;
  // The statics outlive the scene, so they hold handles: once the controls are gone with their
  // scene, the managers can tell and skip them.
  MusicManager::buttonButtonMusic = eng::Handle<eng::GameObject>(m.button);
  MusicManager::buttonButtonMusicMute = eng::Handle<eng::GameObject>(m.buttonMute);
  MusicManager::sliderMusic = eng::Handle<eng::UISlider>(m.slider);
  MusicManager::sliderMusicImageBackground = eng::Handle<eng::UIImage>(m.background);
  MusicManager::sliderMusicImageFill = eng::Handle<eng::UIImage>(m.fill);
  // InitMusic must come after this line and after the handles. The track depends on the scene
  // value (at stage 21, NONE gives bgm_second_half but GAME gives bgm_end), and the stored mute
  // and volume are shown on the controls just handed over.
  MusicManager::scene = scene;
  MusicManager::InitMusic();

  const Controls s = MakeControls(canvas, SOUND_CONTROLS);
  s.button->GetComponent<eng::UIButton>()->onClick = SoundManager::PushButtonSound;
  s.buttonMute->GetComponent<eng::UIButton>()->onClick = SoundManager::PushButtonSoundMute;
  s.slider->onValueChanged = SoundManager::SliderSoundOnValueChange;
  s.slider->onPointerUp = SoundManager::SliderSoundPointerUp;
  SoundManager::buttonButtonSound = eng::Handle<eng::GameObject>(s.button);
  SoundManager::buttonButtonSoundMute = eng::Handle<eng::GameObject>(s.buttonMute);
  SoundManager::sliderSound = eng::Handle<eng::UISlider>(s.slider);
  SoundManager::sliderSoundImageBackground = eng::Handle<eng::UIImage>(s.background);
  SoundManager::sliderSoundImageFill = eng::Handle<eng::UIImage>(s.fill);
  SoundManager::InitSound();
}

class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() {
    services.errorLog.SetQuiet(true);
    // The clips come from the same tables that link names to fields, so a new table entry is
    // registered here without further work. This has to happen before a scene makes the players,
    // which look the clips up.
    for (const auto& c : MUSICS_CLIPS) services.assets.AddClip({c.name, "", 1.0f});
    for (const auto& c : SOUNDS_CLIPS) services.assets.AddClip({c.name, "", 1.0f});
    // A static value left by an earlier test would otherwise influence the track choice of this
    // one.
    MusicManager::scene = MusicManager::SCENE::NONE;
    DebugManager::ResetForTests();
    world.RegisterScene("TitleScene", [](eng::World& w) { BuildSettingsScene(w, MusicManager::SCENE::TITLE); });
    world.RegisterScene("GameMainScene", [](eng::World& w) { BuildSettingsScene(w, MusicManager::SCENE::GAME); });
    world.RegisterScene("StageEndScene", [](eng::World& w) { BuildSettingsScene(w, MusicManager::SCENE::GAME); });
    world.RegisterScene("EmptyScene", [](eng::World&) {});
  }
  ~ServicesTest() override {
    // The claiming objects release their services as they go.
    world.Clear();
    DebugManager::ResetForTests();
  }

  // The cast is unchecked: it relies on default-made services holding a RecordingAudio, so a test
  // that puts in another audio type must not call this.
  eng::RecordingAudio& audio() { return static_cast<eng::RecordingAudio&>(*services.audio); }
  // Returns copies, so a list taken earlier stays as it was when more events are recorded or the
  // log is cleared.
  std::vector<eng::AudioEvent> EventsOf(const std::string& what) {
    std::vector<eng::AudioEvent> out;
    for (const auto& e : audio().events())
      if (e.what == what) out.push_back(e);
    return out;
  }
  template <class T>
  int CountLive() const {
    // An object marked for destruction can still be in the world's list, so it is left out;
    // otherwise a duplicate that has already given up would be counted.
    int n = 0;
    for (const auto& o : world.objects())
      if (!o->destroyPending() && o->GetComponent<T>() != nullptr) ++n;
    return n;
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step();
  }

  eng::Services services;  // first: the world's components use it while dying
  eng::World world;
};

}  // namespace servicestest
