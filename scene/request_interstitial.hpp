#pragma once
// The interstitial advert of a stage reached after several retries, with its three events. A
// late event, after the request was released, is dropped: it never reloads a stage twice.
#include <memory>

#include "engine/ads.hpp"

class GameManager;

class RequestInterstitial : public std::enable_shared_from_this<RequestInterstitial> {
 public:
  // Makes the advert and starts loading it. Throws std::runtime_error when the client has no
  // advert to give.
  static std::shared_ptr<RequestInterstitial> Make(GameManager& gm);

  bool IsLoaded() const;
  void Show();
  void DestroyInterstitial();

  GameManager* gm = nullptr;
  std::unique_ptr<eng::Advert> interstitial;

 private:
  RequestInterstitial() = default;
  void HandleInterstitialAdOpened();
  void HandleInterstitialAdFailedToShow();
  void HandleInterstitialAdClosed();
};
