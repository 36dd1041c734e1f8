// Deleting the progress: everything but the language and the music and sound settings.
#include "engine/services.hpp"
#include "front/element_state.hpp"
#include "front/title_manager.hpp"
#include "services/analytics_log_manager.hpp"
#include "services/debug_manager.hpp"
#include "services/music_manager.hpp"

// Only asks the question; nothing is deleted before PushClearDataYes.
void TitleManager::PushClearData() { front::SetShown(canvasClearDataConfirm, true); }

void TitleManager::PushClearDataYes() {
  AnalyticsLogManager::LogSelectContent("init_data", "InitData", 1);

  eng::Prefs& prefs = eng::services().prefs;
  // These five must be read before DeleteAll, which takes them too. A key that was not set comes
  // back stored with its default: 0 for the language and the mutes, 1.0 for the volumes. A new
  // setting that is to outlive the reset needs both a read here and a write below.
  const int language = prefs.GetInt(prefkeys::LANGUAGE, 0);
  const int musicMute = prefs.GetInt(prefkeys::MUSIC_MUTE, 0);
  const int soundMute = prefs.GetInt(prefkeys::SOUND_MUTE, 0);
  const float musicVolume = prefs.GetFloat(prefkeys::MUSIC_VOLUME, 1.0f);
  const float soundVolume = prefs.GetFloat(prefkeys::SOUND_VOLUME, 1.0f);
  prefs.DeleteAll();
  prefs.SetInt(prefkeys::LANGUAGE, language);
  prefs.SetInt(prefkeys::MUSIC_MUTE, musicMute);
  prefs.SetInt(prefkeys::SOUND_MUTE, soundMute);
  prefs.SetFloat(prefkeys::MUSIC_VOLUME, musicVolume);
  prefs.SetFloat(prefkeys::SOUND_VOLUME, soundVolume);
  prefs.Save();

  // Comes after the wipe and the restored language, since it redraws the title from what is
  // stored.
  ShowProgress();
  MusicManager::PlayMusic();
  // Holds the title's count at 0 until the menu is closed.
  changeSceneFlag = true;

  front::SetShown(canvasClearDataConfirm, false);
  front::SetShown(canvasClearDataOK, true);
}

void TitleManager::PushClearDataNo() {
  // Breaks off a started run of debug taps.
  DebugManager::countDebugMode = 0;
  front::SetShown(canvasClearDataConfirm, false);
}

void TitleManager::PushClearDataOK() {
  DebugManager::countDebugMode = 0;
  front::SetShown(canvasClearDataOK, false);
}
