#pragma once
// The advertising client behind an interface a real client could replace. Events may be
// raised on any thread; AdEvents delivers them on the frame loop in arrival order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/main_queue.hpp"

namespace eng {

struct AdCallbacks {
  // Interstitial and rewarded
  std::function<void()> onLoaded;
  std::function<void(const std::string&)> onFailedToLoad;
  std::function<void()> onOpening;
  std::function<void(const std::string&)> onFailedToShow;
  std::function<void()> onClosed;
  // Rewarded only
  std::function<void(const std::string& type, double amount)> onUserEarnedReward;
};

class Advert {
 public:
  virtual ~Advert() = default;
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // No event should reach the callbacks after Destroy; the game still drops any that does.
  virtual void Destroy() = 0;
};

class AdsClient {
 public:
  virtual ~AdsClient() = default;
  // False when the client cannot start.
  virtual bool Initialize() = 0;
  // Null when creation fails. Callbacks run on the frame loop.
  virtual std::unique_ptr<Advert> CreateInterstitial(const std::string& unitId, AdCallbacks callbacks) = 0;
  virtual std::unique_ptr<Advert> CreateRewarded(const std::string& unitId, AdCallbacks callbacks) = 0;
  // Called once per frame by the loop (even while the game is paused).
  virtual void Tick() {}
  // A shown advert covers the screen (the window draws its placeholder).
  virtual bool Showing() const { return false; }
  virtual double ShowingSecondsLeft() const { return 0.0; }
};

// How the local stand-in behaves; headless tests set it, the window uses the defaults.
struct AdScript {
  bool failInitialize = false;
  bool failCreate = false;
  bool failLoad = false;
  bool failShow = false;
  int loadDelayFrames = 30;
  int showFrames = 180;           // how long a shown advert runs
  bool rewardBeforeClose = true;  // order of reward-earned and closed for rewarded adverts
  bool closeBeforeReward = false;  // a rewarded advert is closed before it is watched out: no reward
  bool noAnswer = false;          // load never completes
  bool eventsFromThread = false;  // raise events on a worker thread
  // A client whose events were on their way when the game released the advert: Destroy stops
  // nothing, and the load or show in progress runs on and reports to the callbacks.
  bool eventsAfterDestroy = false;
};

class LocalAds final : public AdsClient {
 public:
  LocalAds(MainThreadQueue& queue, AdScript script = {});
  ~LocalAds() override;
  bool Initialize() override;
  std::unique_ptr<Advert> CreateInterstitial(const std::string& unitId, AdCallbacks callbacks) override;
  std::unique_ptr<Advert> CreateRewarded(const std::string& unitId, AdCallbacks callbacks) override;
  void Tick() override;
  bool Showing() const override;
  double ShowingSecondsLeft() const override;

  AdScript script;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace eng
