#pragma once
// The platform services a game reaches. One set is current at a time (the running engine's,
// or a test's); game code reaches it through eng::services().
#include <memory>

#include "engine/ads.hpp"
#include "engine/analytics.hpp"
#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/browser.hpp"
#include "engine/clock.hpp"
#include "engine/error_log.hpp"
#include "engine/frame_stats.hpp"
#include "engine/input.hpp"
#include "engine/main_queue.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "engine/ui.hpp"

namespace eng {

struct Services {
  Services();
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  Assets assets;
  Keyboard keyboard;
  UISystem ui;
  Prefs prefs;
  Random random;
  ErrorLog errorLog;
  ScreenInfo screen;
  MainThreadQueue mainQueue;
  std::unique_ptr<AudioDevice> audio;        // RecordingAudio unless a backend replaces it
  std::unique_ptr<Browser> browser;          // RecordingBrowser unless a backend replaces it
  std::unique_ptr<AnalyticsClient> analytics;  // LocalAnalytics (in memory) by default
  std::unique_ptr<AdsClient> ads;            // LocalAds by default
  int targetFrameRate = 60;
  FrameStats frameStats;
};

// The current services; a Services object makes itself current when none is and stops being
// current when destroyed.
Services& services();
bool HasServices();
void SetCurrentServices(Services* s);

// Shorthand for the error log of the current services (stderr when there are none).
void LogError(const std::string& line);

}  // namespace eng
