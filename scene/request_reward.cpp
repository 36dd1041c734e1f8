/*
 * Runs one rewarded advert from loading to the hint it pays for. Make binds the six events and
 * starts loading, and the loaded event shows the advert without a further call. Either failure
 * goes to GameManager::RewardFailed, while earning the reward opens the hint.
 */
#include "scene/request_reward.hpp"

#include <stdexcept>
#include <string>

#include "engine/services.hpp"
#include "scene/ad_event.hpp"
#include "scene/music_source.hpp"
#include "scene/scene_settings.hpp"
#include "scene/ui_helpers.hpp"
#include "scene/wait_windows.hpp"
#include "services/debug_manager.hpp"
#include "world/game_manager.hpp"

using scene::BindAdEvent;

std::shared_ptr<RequestReward> RequestReward::Make(GameManager& gm) {
  std::shared_ptr<RequestReward> request(new RequestReward());
  request->gm = &gm;
  eng::AdsClient* client = eng::services().ads.get();
  if (client == nullptr) throw std::runtime_error("no advertising client");
  eng::AdCallbacks callbacks;
  callbacks.onLoaded = BindAdEvent(request, &RequestReward::HandleRewardedAdLoaded);
  callbacks.onFailedToLoad =
      BindAdEvent<RequestReward, const std::string&>(request, &RequestReward::HandleRewardedAdFailedToLoad);
  callbacks.onOpening = BindAdEvent(request, &RequestReward::HandleRewardedAdOpening);
  callbacks.onFailedToShow =
      BindAdEvent<RequestReward, const std::string&>(request, &RequestReward::HandleRewardedAdFailedToShow);
  callbacks.onClosed = BindAdEvent(request, &RequestReward::HandleRewardedAdClosed);
  // The reward's name and amount are part of the event but are not passed on: any reward gives the
  // same hint.
  callbacks.onUserEarnedReward =
      BindAdEvent<RequestReward, const std::string&, double>(request, &RequestReward::HandleUserEarnedReward);
  request->rewardedAd = client->CreateRewarded(scene::adSettings.rewardedUnitId, std::move(callbacks));
  if (request->rewardedAd == nullptr) throw std::runtime_error("the rewarded advert could not be made");
  // The advert is stored before loading starts, because HandleRewardedAdLoaded shows it only when
  // rewardedAd is set.
  request->rewardedAd->Load();
  return request;
}

// A second call finds no advert and merely clears gm again.
void RequestReward::DestroyReward() {
  if (rewardedAd != nullptr) {
    DebugManager::Log("リワード デストロイ");
    rewardedAd->Destroy();
    rewardedAd.reset();
  }
  gm = nullptr;
}

void RequestReward::HandleRewardedAdLoaded() {
  DebugManager::Log("リワード ロード完了 (HandleRewardedAdLoaded)");
  // Set before Show, so the wait window's flag is already up when the advert opens.
  HintWaitManager::adLoad = true;
  if (rewardedAd != nullptr) rewardedAd->Show();
}

void RequestReward::HandleRewardedAdFailedToLoad() {
  DebugManager::Log("リワード ロード失敗 (HandleRewardedAdFailedToLoad)");
  gm->RewardFailed();
}

void RequestReward::HandleRewardedAdOpening() {
  DebugManager::Log("リワード 表示 (HandleRewardedAdOpening)");
  scene::PauseMusicSource();
}

void RequestReward::HandleRewardedAdFailedToShow() {
  DebugManager::Log("リワード 表示失敗 (HandleRewardedAdFailedToShow)");
  gm->RewardFailed();
}

// Closing alone gives no hint: it brings the music back and hides the wait window.
void RequestReward::HandleRewardedAdClosed() {
  DebugManager::Log("リワード 閉じる (HandleRewardedAdClosed)");
  scene::ResumeMusicSource();
  scene::SetShown(gm->canvasHintWait, false);
}

// Hides the wait window itself, so the hint does not rely on the closed event having come first.
void RequestReward::HandleUserEarnedReward() {
  DebugManager::Log("リワード 報酬付与 (HandleUserEarnedReward)");
  scene::SetShown(gm->canvasHintWait, false);
  gm->ShowHint();
}
