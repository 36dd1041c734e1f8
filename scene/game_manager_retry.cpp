// Retries: counted on stages 1 to 20, and an interstitial advert after the sixth.
#include <exception>

#include "scene/request_interstitial.hpp"
#include "scene/request_reward.hpp"
#include "scene/ui_helpers.hpp"
#include "services/debug_manager.hpp"
#include "world/game_manager.hpp"

namespace {

// A stage reached with this many retries asks for an advert, ready for the next retry.
constexpr int32_t REQUEST_AD_RETRY_COUNT = GameManager::SHOW_AD_RETRY_COUNT - 1;

}  // namespace

void GameManager::RequestAdInterstitial() {
  if (retryCount < REQUEST_AD_RETRY_COUNT) return;
  try {
    requestInterstitial = RequestInterstitial::Make(*this);
  } catch (const std::exception&) {
    DebugManager::Log("インタースティシャル 例外");
    requestInterstitial.reset();
  }
}

void GameManager::CheckInterstitial() {
  if (stageFirst || stageSecond) retryCount += 1;
  if (retryCount < SHOW_AD_RETRY_COUNT) {
    DebugManager::Log("リトライ (通常)");
    RetryScene();
    return;
  }
  if (requestInterstitial != nullptr && requestInterstitial->IsLoaded()) {
    pause = true;
    scene::SetShown(canvasRetryWait, true);
    retryCount = 0;
    requestInterstitial->Show();
    return;
  }
  DebugManager::Log("インタースティシャル リトライ (null or noLoad)");
  RetryScene();
}

void GameManager::PushRetryWait() {
  DebugManager::Log("インタースティシャル 手動リトライ (PushRetryWait)");
  RetryScene();
}

void GameManager::DestroyAd() {
  if (requestReward != nullptr) {
    requestReward->DestroyReward();
    requestReward.reset();
  }
  if (requestInterstitial != nullptr) {
    requestInterstitial->DestroyInterstitial();
    requestInterstitial.reset();
  }
}
