/*
 * Keeps one music source and chooses what it plays. Awake claims the service and loads the tracks;
 * the static methods then work on the shared source and on the controls a scene has handed over.
 * Mute and volume changes go to the source and the controls together, and the preferences carry
 * them between runs.
 */
#include "services/music_manager.hpp"

#include "engine/services.hpp"
#include "services/audio_settings.hpp"
#include "services/pref_keys.hpp"
#include "services/service_claim.hpp"

namespace {

constexpr int STAGE_END = 21;
constexpr int STAGE_CLEAR = 22;
constexpr int SECOND_HALF_FIRST = 14;
constexpr int SECOND_HALF_LAST = 20;

}  // namespace

void MusicManager::Awake() {
  claimed_ = svc::ClaimService(isLoad, *this);
  if (!claimed_) return;
  eng::MusicSource* source = gameObject().GetComponent<eng::MusicSource>();
  // MakeServiceObjects already puts a source on the object; one is added here when a layout has
  // not.
  if (source == nullptr) source = &gameObject().AddComponent<eng::MusicSource>();
  audioSourceMusic = eng::Handle<eng::MusicSource>(source);
  musics = Musics::Load();
}

void MusicManager::OnDestroy() {
  // Lets a later world claim the player again (tests, a restarted engine).
  if (!claimed_) return;
  isLoad = false;
  audioSourceMusic.reset();
}

// Mute and volume are applied before PlayMusic, so a track that starts here starts with the stored
// settings.
void MusicManager::InitMusic() {
  svc::LoadMute(prefkeys::MUSIC_MUTE, audioSourceMusic);
  CheckMusicMute();
  MusicControl(svc::StoredVolume(prefkeys::MUSIC_VOLUME));
  PlayMusic();
}

void MusicManager::CheckMusicMute() {
  svc::ShowMuteState(svc::IsMuted(audioSourceMusic), buttonButtonMusic, buttonButtonMusicMute, sliderMusic,
                     sliderMusicImageBackground, sliderMusicImageFill);
}

void MusicManager::MusicControl(float value) { svc::ShowVolume(value, sliderMusic, audioSourceMusic); }

void MusicManager::PushButtonMusic() {
  svc::StoreMute(prefkeys::MUSIC_MUTE, audioSourceMusic, true);
  CheckMusicMute();
}

void MusicManager::PushButtonMusicMute() {
  svc::StoreMute(prefkeys::MUSIC_MUTE, audioSourceMusic, false);
  CheckMusicMute();
}

// Dragging changes the volume at once but stores nothing; SliderMusicPointerUp stores it on
// release.
void MusicManager::SliderMusicOnValueChange(float value) { MusicControl(value); }

void MusicManager::SliderMusicPointerUp() { svc::StoreSliderVolume(prefkeys::MUSIC_VOLUME, sliderMusic); }

// Picks the track from the last played stage: 14 to 20 take the second-half track, 22 the clear
// track, and others, including 0 when none is stored, the first-half track. Only stage 21 also
// looks at `scene`, so set that before calling.
void MusicManager::PlayMusic() {
  eng::MusicSource* source = audioSourceMusic.get();
  if (source == nullptr) return;
  const int stage = eng::services().prefs.GetInt(prefkeys::LAST_PLAY_STAGE_NO, 0);
  eng::ClipId track = musics.bgm_first_half;
  bool restart = false;
  if (stage == STAGE_END) {
    if (scene == SCENE::GET_HOLY_SWORD) {
      // The sword's fanfare starts from its beginning every time it is won.
      track = musics.bgm_get_holy_sword;
      restart = true;
    } else if (scene == SCENE::GAME) {
      track = musics.bgm_end;
    } else {
      track = musics.bgm_second_half;
    }
  } else if (stage == STAGE_CLEAR) {
    track = musics.bgm_clear;
  } else if (stage >= SECOND_HALF_FIRST && stage <= SECOND_HALF_LAST) {
    track = musics.bgm_second_half;
  }
  // The same track runs on across retries and scene loads.
  if (!restart && source->clip == track) return;
  source->clip = track;
  source->Play();
}
