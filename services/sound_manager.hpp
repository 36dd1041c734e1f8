#pragma once
// The sound-effect player: one persisting effect source for the whole run on which every part
// of the game plays its effects, overlapping, under one mute and volume.
#include "engine/audio.hpp"
#include "engine/object.hpp"
#include "engine/ui.hpp"
#include "services/sounds.hpp"

class SoundManager final : public eng::ComponentOf<SoundManager> {
 public:
  static inline Sounds sounds;
  static inline eng::Handle<eng::EffectSource> audioSourceSound;
  static inline bool isLoad = false;

  // Handed over by the scene that shows sound controls, before InitSound.
  static inline eng::Handle<eng::GameObject> buttonButtonSound;      // shown while sound is on
  static inline eng::Handle<eng::GameObject> buttonButtonSoundMute;  // shown while muted
  static inline eng::Handle<eng::UISlider> sliderSound;
  static inline eng::Handle<eng::UIImage> sliderSoundImageBackground;
  static inline eng::Handle<eng::UIImage> sliderSoundImageFill;

  // Plays one clip of `sounds` once: SoundManager::Play(SoundManager::sounds.punchSE).
  static void Play(eng::ClipId clip);

  // Applies the stored mute and volume to the source and the controls.
  static void InitSound();
  static void CheckSoundMute();
  static void SoundControl(float value);
  static void PushButtonSound();
  static void PushButtonSoundMute();
  static void SliderSoundOnValueChange(float value);
  // Stores the volume and plays soundTest so the player hears it.
  static void SliderSoundPointerUp();

  void Awake() override;
  void OnDestroy() override;

 private:
  bool claimed_ = false;
};
