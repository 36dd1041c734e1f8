// Hint images of stages 1 to 20, unlocked for good by watching a rewarded advert.
#include <exception>
#include <string>

#include "engine/services.hpp"
#include "scene/music_source.hpp"
#include "scene/request_reward.hpp"
#include "scene/stage_keys.hpp"
#include "scene/stage_texts.hpp"
#include "scene/ui_helpers.hpp"
#include "scene/wait_windows.hpp"
#include "services/analytics_log_manager.hpp"
#include "services/debug_manager.hpp"
#include "world/game_manager.hpp"

using scene::SetShown;

namespace {

// Guards the stageNo - 1 index into the hint list. The test for at least 1 comes before the cast,
// so a negative stage never turns into a huge size; with no sets loaded, every stage is refused.
bool HasHintSet(int32_t stage, size_t sets) {
  return stage >= 1 && stage <= scene::STAGE_LAST_WITH_HINTS && static_cast<size_t>(stage) <= sets;
}

}  // namespace

// Gives each hint's pair of buttons one of three states: both hidden without an image, the open
// button if the hint's pref is 1, otherwise the movie button.
void GameManager::HintsSetting() {
  spriteHinsList = {spriteHints01, spriteHints02, spriteHints03, spriteHints04, spriteHints05,
                    spriteHints06, spriteHints07, spriteHints08, spriteHints09, spriteHints10,
                    spriteHints11, spriteHints12, spriteHints13, spriteHints14, spriteHints15,
                    spriteHints16, spriteHints17, spriteHints18, spriteHints19, spriteHints20};
  // A stage number below 1 has no hint set: its buttons stay hidden.
  const bool hasSet = HasHintSet(stageNo, spriteHinsList.size());
  const eng::Prefs& prefs = eng::services().prefs;
  for (int32_t i = 1; i <= HINT_MAX; ++i) {
    eng::GameObject* open = buttonHints[static_cast<size_t>(i - 1)];
    eng::GameObject* movie = buttonHintsMovie[static_cast<size_t>(i - 1)];
    // hasSet must be tested first, as it keeps the index in range. Stage 3, hint 2 reads set 2,
    // image 1, both counted from 0.
    if (!hasSet || spriteHinsList[static_cast<size_t>(stageNo - 1)][i - 1] == eng::NO_IMAGE) {
      SetShown(open, false);
      SetShown(movie, false);
    } else if (prefs.GetInt(scene::HintKey(stageNo, i), 0) == 1) {
      SetShown(open, true);
      SetShown(movie, false);
    } else {
      SetShown(open, false);
      SetShown(movie, true);
    }
  }
}

void GameManager::PushButtonHintMovie(int32_t hintNo) {
  SetShown(canvasHintConfirm, true);
  // ShowHint reads this number later to know which hint to unlock, so it has to last until the
  // reward arrives.
  hintImageNo = hintNo;
}

void GameManager::PushButtonHintNo() { SetShown(canvasHintConfirm, false); }

// Swaps the confirm window for the wait window and starts a new reward request. An exception on
// the way ends in RewardFailed, which swaps the wait window for the error window.
void GameManager::PushButtonHintYes() {
  HintWaitManager::adLoad = false;
  SetShown(canvasHintConfirm, false);
  SetShown(canvasHintWait, true);
  try {
    // An earlier request is torn down through the pointer before reset() clears it.
    if (requestReward != nullptr) {
      requestReward->DestroyReward();
      requestReward.reset();
    }
    requestReward = RequestReward::Make(*this);
  } catch (const std::exception&) {
    DebugManager::Log("リワード 例外");
    // If DestroyReward threw, the pointer still holds the earlier request, so it is dropped here
    // as well.
    requestReward.reset();
    RewardFailed();
  }
}

void GameManager::PushButtonHintErrorOK() { SetShown(canvasHintError, false); }

// The window opens before the range check, so a stage or hint out of range leaves its text and
// image as they were.
void GameManager::PushButtonHintImage(int32_t hintNo) {
  SetShown(canvasHintImage, true);
  hintImageNo = hintNo;
  if (!HasHintSet(stageNo, spriteHinsList.size()) || hintNo < 1 || hintNo > HINT_MAX) return;
  const eng::SpriteSet& sprites = spriteHinsList[static_cast<size_t>(stageNo - 1)];
  const bool japanese = eng::services().prefs.GetInt(prefkeys::LANGUAGE, 0) == scene::LANGUAGE_JAPANESE;
  // An empty second slot marks a stage with a single hint, whose text carries no number.
  if (sprites[1] == eng::NO_IMAGE) {
    scene::SetText(textImageHint, scene::TEXT_HINT_IMAGE_SINGLE.Pick(japanese));
  } else {
    scene::SetText(textImageHint, scene::TEXT_HINT_IMAGE_NUMBERED.Pick(japanese) + std::to_string(hintNo));
  }
  if (eng::UIImage* image = scene::ImageOf(imageHint)) image->sprite = sprites[hintNo - 1];
}

void GameManager::CloseHintImage() {
  scene::ResumeMusicSource();
  SetShown(canvasHintImage, false);
}

void GameManager::PushHintWait() {
  DebugManager::Log("リワード待ち 手動閉じ (PushHintWait)");
  scene::ResumeMusicSource();
  SetShown(canvasHintWait, false);
}

void GameManager::RewardFailed() {
  scene::ResumeMusicSource();
  SetShown(canvasHintWait, false);
  SetShown(canvasHintError, true);
}

// Records the unlock for the hint held in hintImageNo and saves it at once, so HintsSetting shows
// the open button from then on. It then swaps the buttons and opens the image.
void GameManager::ShowHint() {
  const int32_t n = hintImageNo;
  const std::string s2 = scene::TwoDigits(stageNo);
  AnalyticsLogManager::LogSelectContent("hint", "hint_Stage" + s2 + "_" + std::to_string(n), 1);
  eng::Prefs& prefs = eng::services().prefs;
  prefs.SetInt(scene::HintKey(stageNo, n), 1);
  prefs.Save();
  // Hints count from 1 and the arrays from 0, so hint 1 is slot 0.
  if (n >= 1 && n <= HINT_MAX) {
    SetShown(buttonHints[static_cast<size_t>(n - 1)], true);
    SetShown(buttonHintsMovie[static_cast<size_t>(n - 1)], false);
  }
  PushButtonHintImage(n);
}
