/*
 * Passes music and effect requests to the audio device of the current services, or, in the
 * recording device, stores them as events stamped with its frame number. The two sources look the
 * device up when they need it and update their own state whether or not one exists. MusicSource
 * keeps playing and paused flags that decide which calls reach the device, while EffectSource has
 * no such flags and fires each clip on its own.
 */
#include "engine/audio.hpp"

#include <cmath>

#include "engine/services.hpp"

namespace eng {

namespace {

AudioDevice* Device() {
  if (!HasServices()) return nullptr;
  return services().audio.get();
}

// Limits a volume to the range 0 to 1: 1.5 becomes 1 and -0.2 becomes 0.
float ClampVolume(float v) {
  if (!(v >= 0.0f)) return 0.0f;  // NaN too
  return v > 1.0f ? 1.0f : v;
}

}  // namespace

// ---------------- RecordingAudio ----------------

void RecordingAudio::PlayMusic(ClipId clip, float volume) { events_.push_back({frame_, "music", clip, volume}); }
void RecordingAudio::StopMusic() { events_.push_back({frame_, "stop", NO_CLIP, 0.0f}); }
void RecordingAudio::PauseMusic() { events_.push_back({frame_, "pause", NO_CLIP, 0.0f}); }
void RecordingAudio::ResumeMusic() { events_.push_back({frame_, "resume", NO_CLIP, 0.0f}); }
void RecordingAudio::SetMusicVolume(float volume) { events_.push_back({frame_, "musicVolume", NO_CLIP, volume}); }
void RecordingAudio::PlayEffect(ClipId clip, float volume) { events_.push_back({frame_, "effect", clip, volume}); }
void RecordingAudio::SetEffectVolume(float volume) { events_.push_back({frame_, "effectVolume", NO_CLIP, volume}); }

// ---------------- MusicSource ----------------

void MusicSource::Play() {
  AudioDevice* device = Device();
  if (clip == NO_CLIP) {
    // Nothing to play: like a source without a clip, it stops what it played.
    if (playing_ && device != nullptr) device->StopMusic();
    playing_ = false;
    paused_ = false;
    return;
  }
  // Playing again while paused starts over instead of resuming, and clearing the paused flag makes
  // a later UnPause() do nothing.
  playing_ = true;
  paused_ = false;
  if (device != nullptr) device->PlayMusic(clip, Effective());  // from the start
}

void MusicSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  paused_ = false;
  if (AudioDevice* device = Device()) device->StopMusic();
}

void MusicSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  if (AudioDevice* device = Device()) device->PauseMusic();
}

void MusicSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  if (AudioDevice* device = Device()) device->ResumeMusic();
}

void MusicSource::SetVolume(float v) {
  const float before = Effective();
  volume_ = ClampVolume(v);
  // The device is told only when the effective volume moves: going from 1 to 3 clamps back to 1,
  // so nothing is sent.
  if (Effective() != before)
    if (AudioDevice* device = Device()) device->SetMusicVolume(Effective());
}

void MusicSource::SetMute(bool m) {
  const float before = Effective();
  mute_ = m;
  if (Effective() != before)
    if (AudioDevice* device = Device()) device->SetMusicVolume(Effective());
}

// Stop() returns early when this source is not playing, so destroying an idle source does not
// silence music another one started.
void MusicSource::OnDestroy() { Stop(); }

// ---------------- EffectSource ----------------

void EffectSource::PlayOneShot(ClipId clip) {
  if (clip == NO_CLIP) return;
  if (AudioDevice* device = Device()) device->PlayEffect(clip, Effective());
}

void EffectSource::SetVolume(float v) {
  const float before = Effective();
  volume_ = ClampVolume(v);
  if (Effective() != before)
    if (AudioDevice* device = Device()) device->SetEffectVolume(Effective());
}

void EffectSource::SetMute(bool m) {
  const float before = Effective();
  mute_ = m;
  if (Effective() != before)
    if (AudioDevice* device = Device()) device->SetEffectVolume(Effective());
}

}  // namespace eng
