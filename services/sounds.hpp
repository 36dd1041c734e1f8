/*
 * Gives each sound effect a named field, so that callers write SoundManager::sounds.punchSE
 * instead of looking a clip up by text. The struct holds the ids, the table below ties each field
 * to its asset name, and Load passes that table to LoadClipSet to get a filled struct.
 * SoundManager::Awake stores the result in its static `sounds`, the copy the rest of the game
 * reads.
 */
#pragma once
// The sound effects every part of the game names when it plays one.
#include "services/clip_set.hpp"

// Each field starts as NO_CLIP, so a Sounds that did not come from Load names no effect at all.
// Read the ids when an effect is played: a copy taken before SoundManager::Awake keeps NO_CLIP.
struct Sounds {
  eng::ClipId punchSE = eng::NO_CLIP;
  eng::ClipId punchThreeSE = eng::NO_CLIP;
  eng::ClipId makeBoxSE = eng::NO_CLIP;
  eng::ClipId noMakeBoxSE = eng::NO_CLIP;
  eng::ClipId missSE = eng::NO_CLIP;
  eng::ClipId clearSE = eng::NO_CLIP;
  eng::ClipId landingBoxSE = eng::NO_CLIP;
  eng::ClipId landingVaseSE = eng::NO_CLIP;
  eng::ClipId landingIronVaseSE = eng::NO_CLIP;
  eng::ClipId breakVaseSE = eng::NO_CLIP;
  eng::ClipId breakVaseLittleVolSE = eng::NO_CLIP;
  eng::ClipId breakMakeBoxSE = eng::NO_CLIP;
  eng::ClipId fallBreakVaseSE = eng::NO_CLIP;
  eng::ClipId punchHitSE = eng::NO_CLIP;
  eng::ClipId jackHammerSE = eng::NO_CLIP;
  eng::ClipId jackHammerDigSE = eng::NO_CLIP;
  eng::ClipId jackHammerDigMakeBoxSE = eng::NO_CLIP;
  eng::ClipId breakObjSE = eng::NO_CLIP;
  eng::ClipId hitIronSE = eng::NO_CLIP;
  eng::ClipId breakIronSE = eng::NO_CLIP;
  eng::ClipId buttonMultiSwitchSE = eng::NO_CLIP;
  eng::ClipId openMultiSwitchDoorSE = eng::NO_CLIP;
  eng::ClipId breakLaserLittleBatterySE = eng::NO_CLIP;
  eng::ClipId breakLaserLittleBatteryVerTwoSE = eng::NO_CLIP;
  eng::ClipId collapseSE = eng::NO_CLIP;
  eng::ClipId getJackHammerSE = eng::NO_CLIP;
  eng::ClipId keyBoxUnLockSE = eng::NO_CLIP;
  eng::ClipId landingKeyBoxSE = eng::NO_CLIP;
  eng::ClipId digKeyBoxSE = eng::NO_CLIP;
  eng::ClipId breakKeyBoxSE = eng::NO_CLIP;
  eng::ClipId transformStartSE = eng::NO_CLIP;
  eng::ClipId dynamiteSwitchSE = eng::NO_CLIP;
  eng::ClipId dynamiteStartSE = eng::NO_CLIP;
  eng::ClipId dynamiteCountSE = eng::NO_CLIP;
  eng::ClipId dynamiteCountOverSE = eng::NO_CLIP;
  eng::ClipId dynamiteFlashSE = eng::NO_CLIP;
  eng::ClipId dynamiteExplosionSE = eng::NO_CLIP;
  eng::ClipId dynamiteExplosionSimpleSE = eng::NO_CLIP;
  eng::ClipId getHolySwordSE = eng::NO_CLIP;
  eng::ClipId digHolySwordPedestalSE = eng::NO_CLIP;
  eng::ClipId breakHolySwordPedestalSE = eng::NO_CLIP;
  eng::ClipId showTreasureItemSE = eng::NO_CLIP;
  eng::ClipId getTreasureItemSE = eng::NO_CLIP;
  eng::ClipId EndReturnSE = eng::NO_CLIP;
  // Played by SoundManager::SliderSoundPointerUp so the player can judge the new volume.
  eng::ClipId soundTest = eng::NO_CLIP;

  // From the current services' assets.
  static Sounds Load();
};

// One row per field, 45 of each. A new effect needs a field, a row and a larger size here: with
// too many rows the array does not compile, but with too few it does, and the slots left over hold
// empty rows. A field without a row is not reported either and stays NO_CLIP. The name and the
// member pointer in a row must belong together, since the compiler cannot tell two ClipId fields
// apart.
inline constexpr std::array<svc::ClipField<Sounds>, 45> SOUNDS_CLIPS{{
    {"punchSE", &Sounds::punchSE},
    {"punchThreeSE", &Sounds::punchThreeSE},
    {"makeBoxSE", &Sounds::makeBoxSE},
    {"noMakeBoxSE", &Sounds::noMakeBoxSE},
    {"missSE", &Sounds::missSE},
    {"clearSE", &Sounds::clearSE},
    {"landingBoxSE", &Sounds::landingBoxSE},
    {"landingVaseSE", &Sounds::landingVaseSE},
    {"landingIronVaseSE", &Sounds::landingIronVaseSE},
    {"breakVaseSE", &Sounds::breakVaseSE},
    {"breakVaseLittleVolSE", &Sounds::breakVaseLittleVolSE},
    {"breakMakeBoxSE", &Sounds::breakMakeBoxSE},
    {"fallBreakVaseSE", &Sounds::fallBreakVaseSE},
    {"punchHitSE", &Sounds::punchHitSE},
    {"jackHammerSE", &Sounds::jackHammerSE},
    {"jackHammerDigSE", &Sounds::jackHammerDigSE},
    {"jackHammerDigMakeBoxSE", &Sounds::jackHammerDigMakeBoxSE},
    {"breakObjSE", &Sounds::breakObjSE},
    {"hitIronSE", &Sounds::hitIronSE},
    {"breakIronSE", &Sounds::breakIronSE},
    {"buttonMultiSwitchSE", &Sounds::buttonMultiSwitchSE},
    {"openMultiSwitchDoorSE", &Sounds::openMultiSwitchDoorSE},
    {"breakLaserLittleBatterySE", &Sounds::breakLaserLittleBatterySE},
    {"breakLaserLittleBatteryVerTwoSE", &Sounds::breakLaserLittleBatteryVerTwoSE},
    {"collapseSE", &Sounds::collapseSE},
    {"getJackHammerSE", &Sounds::getJackHammerSE},
    {"keyBoxUnLockSE", &Sounds::keyBoxUnLockSE},
    {"landingKeyBoxSE", &Sounds::landingKeyBoxSE},
    {"digKeyBoxSE", &Sounds::digKeyBoxSE},
    {"breakKeyBoxSE", &Sounds::breakKeyBoxSE},
    {"transformStartSE", &Sounds::transformStartSE},
    {"dynamiteSwitchSE", &Sounds::dynamiteSwitchSE},
    {"dynamiteStartSE", &Sounds::dynamiteStartSE},
    {"dynamiteCountSE", &Sounds::dynamiteCountSE},
    {"dynamiteCountOverSE", &Sounds::dynamiteCountOverSE},
    {"dynamiteFlashSE", &Sounds::dynamiteFlashSE},
    {"dynamiteExplosionSE", &Sounds::dynamiteExplosionSE},
    {"dynamiteExplosionSimpleSE", &Sounds::dynamiteExplosionSimpleSE},
    {"getHolySwordSE", &Sounds::getHolySwordSE},
    {"digHolySwordPedestalSE", &Sounds::digHolySwordPedestalSE},
    {"breakHolySwordPedestalSE", &Sounds::breakHolySwordPedestalSE},
    {"showTreasureItemSE", &Sounds::showTreasureItemSE},
    {"getTreasureItemSE", &Sounds::getTreasureItemSE},
    {"EndReturnSE", &Sounds::EndReturnSE},
    {"soundTest", &Sounds::soundTest},
}};

// Defined below the table because it reads it, and inline because several source files may include
// this header.
inline Sounds Sounds::Load() { return svc::LoadClipSet(SOUNDS_CLIPS); }
