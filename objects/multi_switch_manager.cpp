#include "objects/multi_switch_manager.hpp"

#include "services/sound_manager.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {
using SUB_TYPE = ManagerBase::SUB_TYPE;

constexpr float DIR_DOWN = 0.0f;
constexpr float DIR_UP = 2.0f;
// HITSPACE_DOWN of a released switch and of one pressed all the way (then 1 unit tall).
constexpr float RELEASED_DOWN = 16.0f;
constexpr float PRESSED_DOWN = 11.0f;

// The door flag a switch of this colour writes.
bool MultiSwitchDoorManager::*ColourFlag(SUB_TYPE colour) {
  switch (colour) {
    case SUB_TYPE::MULTI_SWITCH_BLUE: return &MultiSwitchDoorManager::buttonBlueFlag;
    case SUB_TYPE::MULTI_SWITCH_GREEN: return &MultiSwitchDoorManager::buttonGreenFlag;
    default: return &MultiSwitchDoorManager::buttonRedFlag;
  }
}

void SetColourOnEveryDoor(GameManager& gm, SUB_TYPE colour, bool lit) {
  bool MultiSwitchDoorManager::*flag = ColourFlag(colour);
  for (MultiSwitchDoorManager* door : gm.multiSwitchDoorManagerList) door->*flag = lit;
}

bool Pressed(MultiSwitchManager& s) { return Util::CheckHitMB_FixObjectPlayer(&s, -1) || CheckHitLaserBig(s); }
}  // namespace

void MultiSwitchCalc(MultiSwitchManager& s) {
  if (s.gm == nullptr) return;
  // Nothing solid under it any more: it goes with whatever held it.
  if (!Util::CheckHitMBdir_Fix(&s, DIR_DOWN, -1)) {
    s.buttonOn = false;
    CheckButtonOff(s);
    s.BreakObj(true);
    return;
  }

  // The bottom edge stays put; the top edge sinks and rises a unit a frame.
  const bool pressed = Pressed(s);
  if (pressed && s.HITSPACE_DOWN > PRESSED_DOWN) {
    Util::UpdateMapPassMBdirInnerClear_BObj(&s, DIR_UP);
    Util::MoveMB(&s, DIR_DOWN);
    s.HITSPACE_DOWN -= 1.0f;
  }
  if (!pressed && s.HITSPACE_DOWN < RELEASED_DOWN && !Util::CheckHitMBdir_FixObjectPlayer(&s, DIR_UP, -1)) {
    Util::UpdateMapPassMBdir_BObj(&s, DIR_UP);
    Util::MoveMB(&s, DIR_UP);
    s.HITSPACE_DOWN += 1.0f;
  }

  // Lit from the first unit down, dark only once all the way up again.
  if (!s.buttonOn && s.HITSPACE_DOWN < RELEASED_DOWN) {
    s.buttonOn = true;
    SoundManager::Play(SoundManager::sounds.buttonMultiSwitchSE);
    SetColourOnEveryDoor(*s.gm, s.subType, true);
  } else if (s.buttonOn && s.HITSPACE_DOWN == RELEASED_DOWN) {
    s.buttonOn = false;
    SoundManager::Play(SoundManager::sounds.buttonMultiSwitchSE);
    CheckButtonOff(s);
  }
}

void CheckButtonOff(MultiSwitchManager& s) {
  if (s.gm == nullptr) return;
  for (const MultiSwitchManager* other : s.gm->multiSwitchManagerList)
    if (other->subType == s.subType && other->buttonOn) return;
  SetColourOnEveryDoor(*s.gm, s.subType, false);
}

bool CheckHitLaserBig(MultiSwitchManager& s) {
  if (s.gm == nullptr) return false;
  for (LaserBigBulletManager* beam : s.gm->laserBigBulletManagerList)
    if (Util::CheckHitCol_MBtoMB(beam, &s)) return true;
  return false;
}
