/*
 * Creates and loads an interstitial advert, shows it on request and turns its outcome into a scene
 * retry. Make binds the events and starts loading; the owner then asks IsLoaded and calls Show.
 * Closing, a failure to show and an exception inside Show all lead to GameManager::RetryScene, so
 * the retry does not depend on the advert being displayed.
 */
#include "scene/request_interstitial.hpp"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/services.hpp"
#include "scene/ad_event.hpp"
#include "scene/music_source.hpp"
#include "scene/scene_settings.hpp"
#include "services/debug_manager.hpp"
#include "world/game_manager.hpp"

using scene::BindAdEvent;

std::shared_ptr<RequestInterstitial> RequestInterstitial::Make(GameManager& gm) {
  // The constructor is private, so std::make_shared cannot reach it. The object must be held by a
  // shared_ptr because Show calls shared_from_this.
  std::shared_ptr<RequestInterstitial> request(new RequestInterstitial());
  request->gm = &gm;
  eng::AdsClient* client = eng::services().ads.get();
  if (client == nullptr) throw std::runtime_error("no advertising client");
  eng::AdCallbacks callbacks;
  callbacks.onOpening = BindAdEvent(request, &RequestInterstitial::HandleInterstitialAdOpened);
  // The event carries a message the handler does not take, so the argument type is spelled out.
  callbacks.onFailedToShow = BindAdEvent<RequestInterstitial, const std::string&>(
      request, &RequestInterstitial::HandleInterstitialAdFailedToShow);
  callbacks.onClosed = BindAdEvent(request, &RequestInterstitial::HandleInterstitialAdClosed);
  request->interstitial = client->CreateInterstitial(scene::adSettings.interstitialUnitId, std::move(callbacks));
  if (request->interstitial == nullptr) throw std::runtime_error("the interstitial advert could not be made");
  request->interstitial->Load();
  return request;
}

bool RequestInterstitial::IsLoaded() const { return interstitial != nullptr && interstitial->IsLoaded(); }

void RequestInterstitial::Show() {
  // The reload may release this request.
  std::shared_ptr<RequestInterstitial> self = shared_from_this();
  // A missing advert is thrown into the same handler as a failed display, so both log and retry.
  try {
    if (interstitial == nullptr) throw std::runtime_error("no interstitial advert");
    interstitial->Show();
  } catch (const std::exception&) {
    DebugManager::Log("インタースティシャル リトライ (Exception)");
    if (gm != nullptr) gm->RetryScene();
  }
}

// Can be called twice. A later Show only logs, since gm is null by then.
void RequestInterstitial::DestroyInterstitial() {
  if (interstitial != nullptr) {
    DebugManager::Log("インタースティシャル デストロイ");
    interstitial->Destroy();
    interstitial.reset();
  }
  gm = nullptr;
}

void RequestInterstitial::HandleInterstitialAdOpened() {
  DebugManager::Log("インタースティシャル 表示 (HandleInterstitialAdOpened)");
  scene::PauseMusicSource();
}

void RequestInterstitial::HandleInterstitialAdFailedToShow() {
  DebugManager::Log("インタースティシャル 表示失敗 (HandleInterstitialAdFailedToShow)");
  gm->RetryScene();
}

void RequestInterstitial::HandleInterstitialAdClosed() {
  DebugManager::Log("インタースティシャル 閉じる (HandleInterstitialAdClosed)");
  gm->RetryScene();
}
