#pragma once
// The stage pauses the shared music around adverts and resumes it after.
#include "services/music_manager.hpp"

namespace scene {

inline void PauseMusicSource() {
  if (eng::MusicSource* s = MusicManager::audioSourceMusic.get()) s->Pause();
}
inline void ResumeMusicSource() {
  eng::MusicSource* s = MusicManager::audioSourceMusic.get();
  if (s != nullptr && s->isPaused()) s->UnPause();
}

}  // namespace scene
