#pragma once
// Audio sources are components the game holds; they forward to the device of the backend.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/object.hpp"

namespace eng {

// What a backend plays sound through. The SDL2 backend uses SDL2_mixer; headless and tests
// use RecordingAudio, which keeps every call with its frame.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void PlayMusic(ClipId clip, float volume) = 0;  // loops until stopped
  virtual void StopMusic() = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void PlayEffect(ClipId clip, float volume) = 0;
  virtual void SetEffectVolume(float volume) = 0;  // also for effects still sounding
  // The frame loop tells the device the frame being run (recording only).
  virtual void SetFrame(uint64_t /*frame*/) {}
};

struct AudioEvent {
  uint64_t frame = 0;
  std::string what;  // "music", "stop", "pause", "resume", "effect", "musicVolume", "effectVolume"
  ClipId clip = NO_CLIP;
  float volume = 0.0f;
};

class RecordingAudio final : public AudioDevice {
 public:
  void PlayMusic(ClipId clip, float volume) override;
  void StopMusic() override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void SetMusicVolume(float volume) override;
  void PlayEffect(ClipId clip, float volume) override;
  void SetEffectVolume(float volume) override;
  void SetFrame(uint64_t frame) override { frame_ = frame; }

  const std::vector<AudioEvent>& events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  uint64_t frame_ = 0;
  std::vector<AudioEvent> events_;
};

// A music source: one clip that loops. Mute keeps playing silently, as volume does.
class MusicSource final : public ComponentOf<MusicSource> {
 public:
  ClipId clip = NO_CLIP;
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  float volume() const { return volume_; }
  void SetVolume(float v);
  bool mute() const { return mute_; }
  void SetMute(bool m);

  void OnDestroy() override;

 private:
  float Effective() const { return mute_ ? 0.0f : volume_; }
  bool playing_ = false;
  bool paused_ = false;
  float volume_ = 1.0f;
  bool mute_ = false;
};

// An effect source: overlapping one-shot clips.
class EffectSource final : public ComponentOf<EffectSource> {
 public:
  void PlayOneShot(ClipId clip);
  float volume() const { return volume_; }
  void SetVolume(float v);
  bool mute() const { return mute_; }
  void SetMute(bool m);

 private:
  float Effective() const { return mute_ ? 0.0f : volume_; }
  float volume_ = 1.0f;
  bool mute_ = false;
};

}  // namespace eng
