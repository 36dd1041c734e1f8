#pragma once
// Values the stage scene reads but does not decide: advert unit ids and the flag the title
// reads on its start.
#include <string>

namespace scene {

struct AdSettings {
  // Placeholders for the local advertising stand-in; a real client gets its own ids here.
  std::string interstitialUnitId = "kobushi-interstitial-retry";
  std::string rewardedUnitId = "kobushi-rewarded-hint";
};

// The settings in use; a build or a test may replace them before a stage starts.
inline AdSettings adSettings;

// TitleManager.changeSceneFlag: the title opens on its menu when set. The stage scene writes
// it; the title reads and clears it.
inline bool titleChangeSceneFlag = false;

}  // namespace scene
