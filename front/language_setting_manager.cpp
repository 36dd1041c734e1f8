#include "front/language_setting_manager.hpp"

#include "engine/services.hpp"
#include "engine/world.hpp"
#include "front/front_scenes.hpp"
#include "front/title_manager.hpp"
#include "services/analytics_log_manager.hpp"

void LanguageSettingManager::Awake() {
  eng::Services& s = eng::services();
  s.targetFrameRate = FRAME_RATE;

  // The answer may come on the client's own thread; the flag is atomic for that.
  AnalyticsLogManager::CheckDependencies(TitleManager::errorAnalytics);

  // Start-up failures never stop the game: they only change a wording on the title.
  try {
    if (s.ads == nullptr || !s.ads->Initialize()) TitleManager::errorAdvertising = true;
  } catch (...) {
    TitleManager::errorAdvertising = true;
  }

  if (s.prefs.GetInt(prefkeys::LANGUAGE, 0) != 0) gameObject().world()->LoadScene(front::TITLE_SCENE);
}

void LanguageSettingManager::PushButtonEnglish() { ChooseLanguage(LANGUAGE_ENGLISH); }

void LanguageSettingManager::PushButtonJapanese() { ChooseLanguage(LANGUAGE_JAPANESE); }

void LanguageSettingManager::ChooseLanguage(int language) {
  if (needCheckIDFA && !checkIDFA) return;
  eng::services().prefs.SetInt(prefkeys::LANGUAGE, language);
  gameObject().world()->LoadScene(front::TITLE_SCENE);
}
