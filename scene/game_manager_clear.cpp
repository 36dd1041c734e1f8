// The scene's side of the two endings: progress, first-clear events, the clear window, the
// automatic retry after a miss, and the returns to the title.
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "scene/scene_settings.hpp"
#include "scene/stage_keys.hpp"
#include "scene/stage_texts.hpp"
#include "scene/ui_helpers.hpp"
#include "services/analytics_log_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"

namespace {

constexpr const char* FIRST_CLEAR_CONTENT = "stage_first_clear";

// Sets the key and reports the event the first time only.
void MarkFirstClear(const std::string& key, const std::string& itemId) {
  eng::Prefs& prefs = eng::services().prefs;
  if (prefs.GetInt(key, 0) == 1) return;
  prefs.SetInt(key, 1);
  AnalyticsLogManager::LogSelectContent(FIRST_CLEAR_CONTENT, itemId, 1);
}

}  // namespace

bool GameManager::ClaimPlayerMiss() {
  const int64_t frame = static_cast<int64_t>(gameObject().world()->frame());
  if (missClaimedFrame == frame) return false;
  missClaimedFrame = frame;
  return true;
}

void GameManager::RetryAfterMiss(bool stageClearFlag) {
  // A normal stage already cleared in this attempt is not retried; the final stage always is.
  if (stageClearFlag && !stageEnd) return;
  CheckInterstitial();
}

void GameManager::MarkClearTextsMissed() {
  if (stageEnd) return;
  scene::SetText(textClear, scene::TEXT_CLEAR_MISSED);
  scene::SetText(textClearHide, scene::TEXT_CLEAR_MISSED);
}

void GameManager::UpdateClearStageNo() {
  eng::Prefs& prefs = eng::services().prefs;
  if (prefs.GetInt(prefkeys::CLEAR_STAGE_NO, 0) >= stageNo) return;
  prefs.SetInt(prefkeys::CLEAR_STAGE_NO, stageNo);
  prefs.Save();
}

void GameManager::OpenClearWindow() {
  MarkFirstClear(scene::StageFirstClearKey(stageNo), "stage_first_clear_Stage" + scene::TwoDigits(stageNo));
  retryCount = 0;
  scene::SetShown(canvasClear, true);
}

void GameManager::FinishBonusClear() {
  MarkFirstClear(prefkeys::STAGE_BONUS_FIRST_CLEAR, "stage_first_clear_StageBonus");
  InitChangeScene();
  retryCount = 0;
  scene::titleChangeSceneFlag = false;
  gameObject().world()->LoadScene(scene::SCENE_TITLE);
}

void GameManager::FinishEndClear() {
  MarkFirstClear(prefkeys::STAGE_END_FIRST_CLEAR, "stage_first_clear_StageEnd");
  InitChangeScene();
  retryCount = 0;
  eng::services().prefs.SetInt(prefkeys::LAST_PLAY_STAGE_NO, scene::STAGE_BONUS);
  scene::titleChangeSceneFlag = false;
  gameObject().world()->LoadScene(scene::SCENE_TITLE);
}

void GameManager::RemoveFirstAttentionArrow(SUB_TYPE subType) {
  for (AttentionVmoveManager* arrow : attentionVmoveManagerList) {
    if (arrow->subType != subType) continue;
    Common::DestroyProcess(arrow, -1, true);
    return;
  }
}

bool GameManager::ClearWindowHidden() const { return scene::IsShown(canvasClearHide); }
