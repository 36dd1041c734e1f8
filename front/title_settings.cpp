// The settings panel, the credits and the links, and the music and sound controls, which only
// forward to their players.
#include <string>

#include "engine/services.hpp"
#include "front/element_state.hpp"
#include "front/title_manager.hpp"
#include "services/analytics_log_manager.hpp"
#include "services/music_manager.hpp"
#include "services/sound_manager.hpp"

namespace {

// The browser refuses anything but an http or https address, with a line in the error log.
void OpenLink(const std::string& url) {
  if (eng::Browser* browser = eng::services().browser.get()) browser->Open(url);
}

}  // namespace

void TitleManager::PushSetting() {
  front::SetShown(canvasSetting, true);
  front::SetShown(canvasMenu, false);
}

void TitleManager::CloseSetting() {
  eng::services().prefs.Save();
  front::SetShown(canvasSetting, false);
  front::SetShown(canvasMenu, true);
}

void TitleManager::PushCredit() {
  AnalyticsLogManager::LogSelectContent("credit", "Credit", 1);
  front::SetShown(canvasCredit, true);
  front::SetShown(canvasSetting, false);
}

void TitleManager::CloseCredit() {
  front::SetShown(canvasCredit, false);
  front::SetShown(canvasSetting, true);
}

void TitleManager::PushButtonEnglish() {
  eng::services().prefs.SetInt(prefkeys::LANGUAGE, LANGUAGE_ENGLISH);
  ChangeLanguage();
}

void TitleManager::PushButtonJapanese() {
  eng::services().prefs.SetInt(prefkeys::LANGUAGE, LANGUAGE_JAPANESE);
  ChangeLanguage();
}

void TitleManager::PushButtonTwitter() {
  AnalyticsLogManager::LogSelectContent("twitter", "Twitter", 1);
  OpenLink(config.twitterUrl);
}

void TitleManager::PushButtonPrivacyPolicy() {
  AnalyticsLogManager::LogSelectContent("privacy_policy", "PrivacyPolicy", 1);
  OpenLink(config.privacyPolicyUrl);
}

void TitleManager::PushButtonOtherGames() {
  AnalyticsLogManager::LogSelectContent("other_games", "OtherGames", 1);
  OpenLink(config.otherGamesUrl);
}

// There is no store page to review on; the button stays and does nothing.
void TitleManager::PushButtonReview() {}

void TitleManager::PushButtonMusic() { MusicManager::PushButtonMusic(); }
void TitleManager::PushButtonMusicMute() { MusicManager::PushButtonMusicMute(); }
void TitleManager::PushButtonSound() { SoundManager::PushButtonSound(); }
void TitleManager::PushButtonSoundMute() { SoundManager::PushButtonSoundMute(); }
void TitleManager::SliderMusicOnValueChanged(float value) { MusicManager::SliderMusicOnValueChange(value); }
void TitleManager::SliderSoundOnValueChanged(float value) { SoundManager::SliderSoundOnValueChange(value); }
void TitleManager::SliderMusicPointerUped() { MusicManager::SliderMusicPointerUp(); }
void TitleManager::SliderSoundPointerUped() { SoundManager::SliderSoundPointerUp(); }
