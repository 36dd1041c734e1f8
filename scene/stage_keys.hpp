#pragma once
// Preference keys, scene names and stage numbers the stage scene shares among its files.
#include <cstdint>
#include <string>

#include "services/pref_keys.hpp"

namespace scene {

inline constexpr const char* SCENE_GAME_MAIN = "GameMainScene";
inline constexpr const char* SCENE_STAGE_END = "StageEndScene";
inline constexpr const char* SCENE_TITLE = "TitleScene";

inline constexpr int32_t STAGE_TUTORIAL = 1;
inline constexpr int32_t STAGE_QUIET_VASES = 6;
inline constexpr int32_t STAGE_LATE_KEY_BOX_LANDING = 11;
inline constexpr int32_t STAGE_FIRST_SECOND_HALF = 14;
inline constexpr int32_t STAGE_LAST_WITH_HINTS = 20;
inline constexpr int32_t STAGE_END = 21;
inline constexpr int32_t STAGE_BONUS = 22;

// Stage 5 reads "05".
inline std::string TwoDigits(int32_t n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}
// "HINT_051" for stage 5, hint 1.
inline std::string HintKey(int32_t stage, int32_t hint) { return "HINT_" + TwoDigits(stage) + std::to_string(hint); }
inline std::string StageFirstClearKey(int32_t stage) { return "STAGE_" + TwoDigits(stage) + "_FIRST_CLEAR"; }

}  // namespace scene
