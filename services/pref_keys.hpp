/*
 * Names the stored preferences as shared constants, so the code that writes a value and the code
 * that reads it use the same key. Changing a string cuts the game off from values already saved
 * under the old one.
 */
#pragma once
// The preference keys every scene shares, in one place.

namespace prefkeys {

inline constexpr const char* LANGUAGE = "LANGUAGE";  // 0 unset, 1 English, 2 Japanese
inline constexpr const char* CLEAR_STAGE_NO = "CLEAR_STAGE_NO";
inline constexpr const char* LAST_PLAY_STAGE_NO = "LAST_PLAY_STAGE_NO";
inline constexpr const char* MODE_FILTER = "MODE_FILTER";
inline constexpr const char* DYNAMITE_SIMPLE = "DYNAMITE_SIMPLE";
inline constexpr const char* MUSIC_MUTE = "MUSIC_MUTE";
inline constexpr const char* SOUND_MUTE = "SOUND_MUTE";
inline constexpr const char* MUSIC_VOLUME = "MUSIC_VOLUME";
inline constexpr const char* SOUND_VOLUME = "SOUND_VOLUME";
inline constexpr const char* STAGE_BONUS_FIRST_CLEAR = "STAGE_BONUS_FIRST_CLEAR";
inline constexpr const char* STAGE_END_FIRST_CLEAR = "STAGE_END_FIRST_CLEAR";

}  // namespace prefkeys
