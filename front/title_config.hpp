#pragma once
// Settings of the program for the title: the pages its link buttons open and the tap counts of
// its two hidden sequences. Not shown to the player.
#include <string>

#include "services/debug_manager.hpp"

struct TitleConfig {
  // Opened only when they are http or https addresses.
  std::string twitterUrl = "https://example.com/kobushi-box/author";
  std::string privacyPolicyUrl = "https://example.com/kobushi-box/privacy-policy";
  std::string otherGamesUrl = "https://example.com/kobushi-box/other-games";

  // Menu openings from the title screen that unlock every stage.
  int secretCommandTaps = 10;
  // Taps that first switch the debug overlay on, and that step it from then on.
  int debugModeTapsFirst = DebugManager::DEBUG_MODE_TAPS_FIRST;
  int debugModeTapsAgain = DebugManager::DEBUG_MODE_TAPS_AGAIN;
};
