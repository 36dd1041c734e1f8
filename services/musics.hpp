/*
 * Holds the background track ids, which MusicManager::Awake fills through Load and PlayMusic
 * chooses from.
 */
#pragma once
// The background tracks.
#include "services/clip_set.hpp"

struct Musics {
  eng::ClipId bgm_first_half = eng::NO_CLIP;
  eng::ClipId bgm_second_half = eng::NO_CLIP;
  eng::ClipId bgm_end = eng::NO_CLIP;
  eng::ClipId bgm_get_holy_sword = eng::NO_CLIP;
  eng::ClipId bgm_clear = eng::NO_CLIP;

  // From the current services' assets.
  static Musics Load();
};

// Pairs each field with its asset name. A new track needs a field, a row here and a larger array
// size.
inline constexpr std::array<svc::ClipField<Musics>, 5> MUSICS_CLIPS{{
    {"bgm_first_half", &Musics::bgm_first_half},
    {"bgm_second_half", &Musics::bgm_second_half},
    {"bgm_end", &Musics::bgm_end},
    {"bgm_get_holy_sword", &Musics::bgm_get_holy_sword},
    {"bgm_clear", &Musics::bgm_clear},
}};

inline Musics Musics::Load() { return svc::LoadClipSet(MUSICS_CLIPS); }
