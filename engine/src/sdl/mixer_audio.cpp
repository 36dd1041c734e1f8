/*
 * Opens the SDL audio device with a fixed set of effect channels and plays one looping music track
 * beside one-shot effects. Clips are loaded from their asset paths on first use and kept in two
 * caches until the destructor, which frees them before the mixer closes. A clip that cannot be
 * loaded is logged once: as an effect it is skipped, as music it leaves silence.
 */
#include "mixer_audio.hpp"

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/services.hpp"

namespace eng::sdl {

namespace {

constexpr int RATE = 44100;
constexpr int CHANNELS = 16;
// Mix_OpenAudio counts this in sample frames: 1024 at 44100 a second is about 23 ms of sound mixed
// at a time.
constexpr int CHUNK_BYTES = 1024;

// Maps 0..1 onto the mixer's whole steps, clamping outside it: 0.5 gives 64 of 128.
int MixerVolume(float volume) {
  if (!(volume > 0.0f)) return 0;  // NaN too
  if (volume >= 1.0f) return MIX_MAX_VOLUME;
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(const Assets& assets) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogError(std::string("audio: no sound device, playing silently: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(RATE, MIX_DEFAULT_FORMAT, 2, CHUNK_BYTES) != 0) {
    LogError(std::string("audio: no sound device, playing silently: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(CHANNELS);
  return std::unique_ptr<MixerAudio>(new MixerAudio(assets));
}

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [clip, chunk] : effects_)
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  for (auto& [clip, music] : music_)
    if (music != nullptr) Mix_FreeMusic(music);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Loads once per clip; a failure is logged once and remembered as null.
template <class T>
T* MixerAudio::Loaded(std::map<ClipId, T*>& cache, ClipId clip, T* (*load)(const char*)) {
  // logged_ is shared by both caches, so a clip that fails as music and as an effect is still
  // reported once.
  auto it = cache.find(clip);
  if (it == cache.end()) it = cache.emplace(clip, load(assets_.ClipInfoOf(clip).path.c_str())).first;
  if (it->second == nullptr && logged_.insert(clip).second) {
    const ClipInfo& info = assets_.ClipInfoOf(clip);
    LogError("audio: cannot load the clip \"" + info.name + "\" from \"" + info.path + "\": " + Mix_GetError());
  }
  return it->second;
}

Mix_Chunk* MixerAudio::Effect(ClipId clip) {
  return Loaded<Mix_Chunk>(effects_, clip, [](const char* path) { return Mix_LoadWAV(path); });
}

Mix_Music* MixerAudio::Music(ClipId clip) { return Loaded<Mix_Music>(music_, clip, Mix_LoadMUS); }

void MixerAudio::PlayMusic(ClipId clip, float volume) {
  // No clip, or one that failed to load, silences whatever was playing rather than letting the old
  // track run on.
  Mix_Music* music = clip == NO_CLIP ? nullptr : Music(clip);
  if (music == nullptr) {
    Mix_HaltMusic();
    return;
  }
  Mix_VolumeMusic(MixerVolume(volume));
  Mix_PlayMusic(music, -1);
}

void MixerAudio::StopMusic() { Mix_HaltMusic(); }
void MixerAudio::PauseMusic() { Mix_PauseMusic(); }
void MixerAudio::ResumeMusic() { Mix_ResumeMusic(); }
void MixerAudio::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

void MixerAudio::PlayEffect(ClipId clip, float volume) {
  if (clip == NO_CLIP) return;
  Mix_Chunk* chunk = Effect(clip);
  if (chunk == nullptr) return;
  // The volume goes on a silent channel first, so no sample plays at an old one.
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return;  // every channel busy: this one is dropped
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, chunk, 0);
}

// Channel -1 means all of them, so effects already sounding change too; the next PlayEffect sets
// its channel's volume anew.
void MixerAudio::SetEffectVolume(float volume) { Mix_Volume(-1, MixerVolume(volume)); }

}  // namespace eng::sdl
