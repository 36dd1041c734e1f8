/*
 * Plays sound effects through one shared source and keeps its mute and volume in step with the
 * controls and the stored preferences. Awake claims the service and loads the clips, after which
 * any code can call the static Play.
 */
#include "services/sound_manager.hpp"

#include "engine/services.hpp"
#include "services/audio_settings.hpp"
#include "services/pref_keys.hpp"
#include "services/service_claim.hpp"

namespace {
}  // namespace

void SoundManager::Awake() {
  claimed_ = svc::ClaimService(isLoad, *this);
  // Stops a refused copy from replacing the shared source handle and clips.
  if (!claimed_) return;
  eng::EffectSource* source = gameObject().GetComponent<eng::EffectSource>();
  if (source == nullptr) source = &gameObject().AddComponent<eng::EffectSource>();
  audioSourceSound = eng::Handle<eng::EffectSource>(source);
  sounds = Sounds::Load();
}

void SoundManager::OnDestroy() {
  // Lets a later world claim the player again (tests, a restarted engine).
  if (!claimed_) return;
  isLoad = false;
  audioSourceSound.reset();
}

// Without a live source the effect is dropped silently, so callers need not check that the service
// exists.
void SoundManager::Play(eng::ClipId clip) {
  if (eng::EffectSource* source = audioSourceSound.get()) source->PlayOneShot(clip);
}

// An effect source holds no clip of its own, so there is none to empty here.
void SoundManager::InitSound() {
  svc::LoadMute(prefkeys::SOUND_MUTE, audioSourceSound);
  CheckSoundMute();
  SoundControl(svc::StoredVolume(prefkeys::SOUND_VOLUME));
}

void SoundManager::CheckSoundMute() {
  svc::ShowMuteState(svc::IsMuted(audioSourceSound), buttonButtonSound, buttonButtonSoundMute, sliderSound,
                     sliderSoundImageBackground, sliderSoundImageFill);
}

void SoundManager::SoundControl(float value) { svc::ShowVolume(value, sliderSound, audioSourceSound); }

void SoundManager::PushButtonSound() {
  // This button shows while sound is on, so pressing it mutes; PushButtonSoundMute does the
  // reverse.
  svc::StoreMute(prefkeys::SOUND_MUTE, audioSourceSound, true);
  CheckSoundMute();
}

void SoundManager::PushButtonSoundMute() {
  svc::StoreMute(prefkeys::SOUND_MUTE, audioSourceSound, false);
  CheckSoundMute();
}

void SoundManager::SliderSoundOnValueChange(float value) { SoundControl(value); }

void SoundManager::SliderSoundPointerUp() {
  // The test effect plays only when StoreSliderVolume returns true.
  if (svc::StoreSliderVolume(prefkeys::SOUND_VOLUME, sliderSound)) Play(sounds.soundTest);
}
