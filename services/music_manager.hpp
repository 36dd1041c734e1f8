#pragma once
// The background music player: one persisting music source for the whole run, with the track
// chosen by the stage last played and the music context.
#include "engine/audio.hpp"
#include "engine/object.hpp"
#include "engine/ui.hpp"
#include "services/musics.hpp"

class MusicManager final : public eng::ComponentOf<MusicManager> {
 public:
  enum class SCENE { NONE = 0, TITLE = 1, GAME = 2, GET_HOLY_SWORD = 3 };

  static inline Musics musics;
  static inline eng::Handle<eng::MusicSource> audioSourceMusic;
  static inline bool isLoad = false;
  static inline SCENE scene = SCENE::NONE;

  // Handed over by the scene that shows music controls, before InitMusic.
  static inline eng::Handle<eng::GameObject> buttonButtonMusic;      // shown while music plays
  static inline eng::Handle<eng::GameObject> buttonButtonMusicMute;  // shown while muted
  static inline eng::Handle<eng::UISlider> sliderMusic;
  static inline eng::Handle<eng::UIImage> sliderMusicImageBackground;
  static inline eng::Handle<eng::UIImage> sliderMusicImageFill;

  // Applies the stored mute and volume to the source and the controls, then PlayMusic.
  static void InitMusic();
  static void CheckMusicMute();
  static void MusicControl(float value);
  static void PushButtonMusic();
  static void PushButtonMusicMute();
  static void SliderMusicOnValueChange(float value);
  static void SliderMusicPointerUp();
  static void PlayMusic();

  void Awake() override;
  void OnDestroy() override;

 private:
  bool claimed_ = false;
};
