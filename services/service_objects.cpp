/*
 * Builds the three service objects, adding each audio source before its manager, so that the
 * manager's Awake finds that source instead of adding a second one.
 */
#include "services/service_objects.hpp"

#include "engine/audio.hpp"
#include "services/analytics_log_manager.hpp"
#include "services/music_manager.hpp"
#include "services/sound_manager.hpp"

void MakeServiceObjects(eng::World& world) {
  eng::GameObject& music = world.Create("MusicManager");
  music.AddComponent<eng::MusicSource>();
  music.AddComponent<MusicManager>();
  eng::GameObject& sound = world.Create("SoundManager");
  sound.AddComponent<eng::EffectSource>();
  sound.AddComponent<SoundManager>();
  world.Create("AnalyticsLogManager").AddComponent<AnalyticsLogManager>();
}
