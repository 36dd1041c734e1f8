// Pause, the two display options, the music and sound controls, and the scene loads.
#include "construction/stage_builder.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "scene/background_manager.hpp"
#include "scene/music_source.hpp"
#include "scene/scene_settings.hpp"
#include "scene/stage_keys.hpp"
#include "scene/stage_texts.hpp"
#include "scene/ui_helpers.hpp"
#include "services/debug_manager.hpp"
#include "services/music_manager.hpp"
#include "services/sound_manager.hpp"
#include "world/game_manager.hpp"

using scene::SetShown;

namespace {

// These two colours mark only which of a pair of option buttons is the current one; both buttons
// stay in use whichever is chosen.
constexpr eng::Color OPTION_CHOSEN = {255, 224, 182, 255};
constexpr eng::Color OPTION_OTHER = {183, 163, 163, 255};

// The button of the current setting takes the chosen colour. Returns the setting.
bool ShowOption(const char* key, eng::GameObject* on, eng::GameObject* off, eng::GameObject* nowText) {
  // A key that was never saved reads as 0 and so shows as off, and only the exact value 1 counts
  // as on. Both buttons are recoloured on each call, so the earlier choice loses its highlight.
  const bool isOn = eng::services().prefs.GetInt(key, 0) == 1;
  scene::SetImageColor(on, isOn ? OPTION_CHOSEN : OPTION_OTHER);
  scene::SetImageColor(off, isOn ? OPTION_OTHER : OPTION_CHOSEN);
  scene::SetText(nowText, isOn ? scene::TEXT_ON : scene::TEXT_OFF);
  return isOn;
}

}  // namespace

// Input is cleared as the pause begins, because SceneUpdate then returns at once and neither reads
// keys nor moves the press counters until pause is false again.
void GameManager::PushPause() {
  ClearInputFlags();
  pause = true;
  SetShown(canvasPause, true);
}

void GameManager::ClosePause() {
  pause = false;
  SetShown(canvasPause, false);
  // Acts only on a source that is paused, so closing the menu while the music plays on changes
  // nothing.
  scene::ResumeMusicSource();
}

// May not reload at once: with an advert loaded, CheckInterstitial shows it over the waiting
// canvas and leaves the scene as it is.
void GameManager::PushButtonRetry() { CheckInterstitial(); }

// The raised stage number picks the scene: reaching STAGE_END loads the end scene, any other
// number the main scene again. The retry count restarts because it belongs to the stage being
// left.
void GameManager::PushButtonNext() {
  InitChangeScene();
  retryCount = 0;
  stageNo += 1;
  gameObject().world()->LoadScene(stageNo == scene::STAGE_END ? scene::SCENE_STAGE_END : scene::SCENE_GAME_MAIN);
}

void GameManager::PushButtonMenu() {
  InitChangeScene();
  retryCount = 0;
  scene::titleChangeSceneFlag = true;
  gameObject().world()->LoadScene(scene::SCENE_TITLE);
}

// Only canvases are swapped here. The pause flag stays set, so the stage remains frozen while the
// menu is out of view.
void GameManager::PushButtonPauseHide() {
  SetShown(canvasPauseHide, true);
  SetShown(canvasUI, false);
  SetShown(canvasPause, false);
}

void GameManager::ClosePauseHide() {
  SetShown(canvasPauseHide, false);
  SetShown(canvasUI, true);
  SetShown(canvasPause, true);
}

void GameManager::PushButtonClearHide() {
  SetShown(canvasClearHide, true);
  SetShown(canvasUI, false);
  SetShown(canvasClear, false);
}

void GameManager::CloseClearHide() {
  SetShown(canvasClearHide, false);
  SetShown(canvasUI, true);
  SetShown(canvasClear, true);
}

// The setting must be saved first, since both calls after it read it back from the preferences
// instead of taking it as an argument.
void GameManager::PushButtonModeFilterOn() {
  eng::services().prefs.SetInt(prefkeys::MODE_FILTER, 1);
  SetButtonModeFilter();
  ChangeColorModeFilter();
}

void GameManager::PushButtonModeFilterOff() {
  eng::services().prefs.SetInt(prefkeys::MODE_FILTER, 0);
  SetButtonModeFilter();
  ChangeColorModeFilter();
}

void GameManager::PushButtonDynamiteDirectionSimplifiedDisplayOn() {
  eng::services().prefs.SetInt(prefkeys::DYNAMITE_SIMPLE, 1);
  SetButtonDynamiteDirectionSimplifiedDisplay();
}

void GameManager::PushButtonDynamiteDirectionSimplifiedDisplayOff() {
  eng::services().prefs.SetInt(prefkeys::DYNAMITE_SIMPLE, 0);
  SetButtonDynamiteDirectionSimplifiedDisplay();
}

void GameManager::PushButtonMusic() { MusicManager::PushButtonMusic(); }
void GameManager::PushButtonMusicMute() { MusicManager::PushButtonMusicMute(); }
void GameManager::PushButtonSound() { SoundManager::PushButtonSound(); }
void GameManager::PushButtonSoundMute() { SoundManager::PushButtonSoundMute(); }
void GameManager::SliderMusicOnValueChanged(float value) { MusicManager::SliderMusicOnValueChange(value); }
void GameManager::SliderSoundOnValueChanged(float value) { SoundManager::SliderSoundOnValueChange(value); }
void GameManager::SliderMusicPointerUped() { MusicManager::SliderMusicPointerUp(); }
void GameManager::SliderSoundPointerUped() { SoundManager::SliderSoundPointerUp(); }

// The field copies the saved setting. During setup this runs only on first-half and bonus stages.
void GameManager::SetButtonModeFilter() {
  modeFilter = ShowOption(prefkeys::MODE_FILTER, ButtonModeFilterOn, ButtonModeFilterOff, textModeFilterNow);
}

void GameManager::SetButtonDynamiteDirectionSimplifiedDisplay() {
  dynamiteDirectionSimplifiedDisplay =
      ShowOption(prefkeys::DYNAMITE_SIMPLE, ButtonDynamiteDirectionSimplifiedDisplayOn,
                 ButtonDynamiteDirectionSimplifiedDisplayOff, textDynamiteDirectionSimplifiedDisplayNow);
}

// Each background handle may be empty and is then skipped. The second argument numbers the four
// cloud layers 0 to 3, front pair first.
void GameManager::ChangeColorModeFilter() {
  const bool filter = eng::services().prefs.GetInt(prefkeys::MODE_FILTER, 0) == 1;
  if (BackGroundManager* bg = backGround.get()) bg->UseFilter(filter, 0);
  if (BackGroundSunsetManager* sunset = backGroundSunset.get()) sunset->UseFilter(filter, 0);
  if (BackGroundCloudManager* c = backGroundCloudFront1.get()) c->UseFilter(filter, 0);
  if (BackGroundCloudManager* c = backGroundCloudFront2.get()) c->UseFilter(filter, 1);
  if (BackGroundCloudManager* c = backGroundCloudBehind1.get()) c->UseFilter(filter, 2);
  if (BackGroundCloudManager* c = backGroundCloudBehind2.get()) c->UseFilter(filter, 3);
  // Must come before the template tint, which copies stageColor; in the other order the templates
  // would keep the previous colour.
  ChangeStageColor();
  ChangeStageColorTemplate();
  ChangeStageColorObj();
}

// Runs before each scene load in these methods, so that paused music resumes and the advert
// requests, one of which was made with this manager, are released.
void GameManager::InitChangeScene() {
  scene::ResumeMusicSource();
  DestroyAd();
}

// Unlike the next and menu buttons, this leaves retryCount and stageNo alone, so the count can
// build up over repeated retries.
void GameManager::RetryScene() {
  InitChangeScene();
  if (stageEnd) {
    DebugManager::Log("StageEndScene リトライ");
    gameObject().world()->LoadScene(scene::SCENE_STAGE_END);
  } else {
    DebugManager::Log("GameMainScene リトライ");
    gameObject().world()->LoadScene(scene::SCENE_GAME_MAIN);
  }
}
