#pragma once
// One rewarded advert asked for by the hint window, with its six events. The events reach the
// scene only while the request is held: once released (a new request, a scene change), a late
// event is dropped.
#include <memory>

#include "engine/ads.hpp"

class GameManager;

class RequestReward : public std::enable_shared_from_this<RequestReward> {
 public:
  // Makes the advert and starts loading it. Throws std::runtime_error when the client has no
  // advert to give.
  static std::shared_ptr<RequestReward> Make(GameManager& gm);

  void DestroyReward();

  GameManager* gm = nullptr;
  std::unique_ptr<eng::Advert> rewardedAd;

 private:
  RequestReward() = default;
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad();
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow();
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward();
};
