#pragma once
// Sound through SDL2_mixer: looping music streamed from its file, effects decoded once and
// mixed on free channels.
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>

#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "sdl_libraries.hpp"

namespace eng::sdl {

class MixerAudio final : public AudioDevice {
 public:
  // Null, after an error-log line, when no audio device opens.
  static std::unique_ptr<MixerAudio> Open(const Assets& assets);
  ~MixerAudio() override;

  void PlayMusic(ClipId clip, float volume) override;
  void StopMusic() override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void SetMusicVolume(float volume) override;
  void PlayEffect(ClipId clip, float volume) override;
  void SetEffectVolume(float volume) override;

 private:
  explicit MixerAudio(const Assets& assets) : assets_(assets) {}
  Mix_Chunk* Effect(ClipId clip);
  Mix_Music* Music(ClipId clip);
  template <class T>
  T* Loaded(std::map<ClipId, T*>& cache, ClipId clip, T* (*load)(const char*));

  SdlLibraries libraries_;
  const Assets& assets_;
  std::map<ClipId, Mix_Chunk*> effects_;  // null: could not load
  std::map<ClipId, Mix_Music*> music_;
  std::set<ClipId> logged_;
};

}  // namespace eng::sdl
