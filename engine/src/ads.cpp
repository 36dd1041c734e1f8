#include "engine/ads.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

// The local stand-in for the advertising client. It counts frames (Tick), so a headless run
// is the same every time. Every event goes through the main-thread queue; with
// `eventsFromThread` it is posted from a worker thread, which is joined before the call that
// started it returns, so delivery stays on the same frame as without it.

namespace eng {

namespace {

enum class AdKind { Interstitial, Rewarded };

constexpr double FRAMES_PER_SECOND = 60.0;

struct AdState {
  AdKind kind = AdKind::Interstitial;
  std::string unitId;
  AdCallbacks callbacks;
  std::atomic<bool> alive{true};
  // Frame loop only:
  bool loading = false;
  bool loaded = false;
  int loadFramesLeft = 0;
  bool loadFails = false;
  bool showing = false;
  int showFramesLeft = 0;
  bool rewardBeforeClose = true;
  bool closeBeforeReward = false;
  bool released = false;  // destroyed by the game, running on (eventsAfterDestroy)
};

using Event = std::function<void(const AdCallbacks&)>;

}  // namespace

struct LocalAds::Impl {
  Impl(MainThreadQueue& q, const AdScript& s) : queue(q), script(&s) {}

  MainThreadQueue& queue;
  const AdScript* script;  // the owner's live script
  std::vector<std::weak_ptr<AdState>> ads;
  // Adverts the game released that run on (eventsAfterDestroy), held until they have finished.
  std::vector<std::shared_ptr<AdState>> released;

  // Posts the events of one advert, in this order, each checking that the advert still lives
  // when it runs.
  void Raise(const std::shared_ptr<AdState>& ad, std::vector<Event> events) {
    auto post = [this, ad, events = std::move(events)] {
      for (const Event& e : events) {
        queue.Post([ad, e] {
          if (!ad->alive) return;
          const AdCallbacks callbacks = ad->callbacks;  // a callback may destroy the advert
          e(callbacks);
        });
      }
    };
    if (script->eventsFromThread) {
      std::thread worker(post);
      worker.join();
    } else {
      post();
    }
  }

  void Tick() {
    released.erase(std::remove_if(released.begin(), released.end(),
                                  [](const std::shared_ptr<AdState>& ad) { return !ad->loading && !ad->showing; }),
                   released.end());
    ads.erase(std::remove_if(ads.begin(), ads.end(), [](const std::weak_ptr<AdState>& w) { return w.expired(); }),
              ads.end());
    const auto snapshot = ads;
    for (const auto& weak : snapshot) {
      std::shared_ptr<AdState> ad = weak.lock();
      if (!ad || !ad->alive) continue;
      if (ad->loading && --ad->loadFramesLeft <= 0) FinishLoad(ad);
      if (ad->showing && --ad->showFramesLeft <= 0) FinishShow(ad);
    }
  }

  void FinishLoad(const std::shared_ptr<AdState>& ad) {
    ad->loading = false;
    if (ad->loadFails) {
      ad->loaded = false;
      Raise(ad, {[](const AdCallbacks& c) {
              if (c.onFailedToLoad) c.onFailedToLoad("No fill (scripted load failure)");
            }});
    } else {
      ad->loaded = true;
      Raise(ad, {[](const AdCallbacks& c) {
              if (c.onLoaded) c.onLoaded();
            }});
    }
  }

  void FinishShow(const std::shared_ptr<AdState>& ad) {
    ad->showing = false;
    ad->showFramesLeft = 0;
    Event closed = [](const AdCallbacks& c) {
      if (c.onClosed) c.onClosed();
    };
    if (ad->kind == AdKind::Interstitial || ad->closeBeforeReward) {
      Raise(ad, {closed});
      return;
    }
    Event reward = [](const AdCallbacks& c) {
      if (c.onUserEarnedReward) c.onUserEarnedReward("Reward", 1.0);
    };
    if (ad->rewardBeforeClose) {
      Raise(ad, {reward, closed});
    } else {
      Raise(ad, {closed, reward});
    }
  }
};

namespace {

class LocalAdvert final : public Advert {
 public:
  LocalAdvert(std::weak_ptr<LocalAds::Impl> impl, std::shared_ptr<AdState> state)
      : impl_(std::move(impl)), state_(std::move(state)) {}
  ~LocalAdvert() override { Destroy(); }

  void Load() override {
    auto impl = impl_.lock();
    if (!impl || !state_->alive || state_->released) return;
    if (state_->loading) return;  // one load at a time
    const AdScript& s = *impl->script;
    state_->loaded = false;
    if (s.noAnswer) {
      state_->loading = false;  // never completes
      return;
    }
    state_->loadFails = s.failLoad;
    state_->loading = true;
    state_->loadFramesLeft = s.loadDelayFrames;
    if (s.loadDelayFrames <= 0) impl->FinishLoad(state_);
  }

  bool IsLoaded() const override { return state_->alive && !state_->released && state_->loaded; }

  void Show() override {
    auto impl = impl_.lock();
    if (!impl || !state_->alive || state_->released) return;
    const AdScript& s = *impl->script;
    if (state_->showing) return;
    if (!state_->loaded || s.failShow) {
      const std::string why = !state_->loaded ? "The ad is not loaded" : "Scripted show failure";
      state_->loaded = false;
      impl->Raise(state_, {[why](const AdCallbacks& c) {
                    if (c.onFailedToShow) c.onFailedToShow(why);
                  }});
      return;
    }
    state_->loaded = false;  // an advert is shown once
    state_->showing = true;
    state_->showFramesLeft = std::max(1, s.showFrames);
    state_->rewardBeforeClose = s.rewardBeforeClose;
    state_->closeBeforeReward = s.closeBeforeReward;
    impl->Raise(state_, {[](const AdCallbacks& c) {
                  if (c.onOpening) c.onOpening();
                }});
  }

  void Destroy() override {
    if (auto impl = impl_.lock(); impl && impl->script->eventsAfterDestroy && state_->alive) {
      if ((state_->loading || state_->showing) && !state_->released) impl->released.push_back(state_);
      state_->released = true;
      return;
    }
    state_->alive = false;
    state_->loading = false;
    state_->loaded = false;
    state_->showing = false;
  }

 private:
  std::weak_ptr<LocalAds::Impl> impl_;
  std::shared_ptr<AdState> state_;
};

}  // namespace

LocalAds::LocalAds(MainThreadQueue& queue, AdScript s) : script(s), impl_(std::make_shared<Impl>(queue, script)) {}

LocalAds::~LocalAds() {
  // Adverts that outlive the client do nothing more; their queued events were posted
  // already and still check their advert's alive flag.
  impl_.reset();
}

bool LocalAds::Initialize() { return !script.failInitialize; }

std::unique_ptr<Advert> LocalAds::CreateInterstitial(const std::string& unitId, AdCallbacks callbacks) {
  if (script.failCreate) return nullptr;
  auto state = std::make_shared<AdState>();
  state->kind = AdKind::Interstitial;
  state->unitId = unitId;
  state->callbacks = std::move(callbacks);
  impl_->ads.push_back(state);
  return std::make_unique<LocalAdvert>(impl_, state);
}

std::unique_ptr<Advert> LocalAds::CreateRewarded(const std::string& unitId, AdCallbacks callbacks) {
  if (script.failCreate) return nullptr;
  auto state = std::make_shared<AdState>();
  state->kind = AdKind::Rewarded;
  state->unitId = unitId;
  state->callbacks = std::move(callbacks);
  impl_->ads.push_back(state);
  return std::make_unique<LocalAdvert>(impl_, state);
}

void LocalAds::Tick() { impl_->Tick(); }

bool LocalAds::Showing() const {
  for (const auto& weak : impl_->ads)
    if (auto ad = weak.lock(); ad && ad->alive && ad->showing) return true;
  return false;
}

double LocalAds::ShowingSecondsLeft() const {
  int frames = 0;
  for (const auto& weak : impl_->ads)
    if (auto ad = weak.lock(); ad && ad->alive && ad->showing) frames = std::max(frames, ad->showFramesLeft);
  return frames / FRAMES_PER_SECOND;
}

}  // namespace eng
