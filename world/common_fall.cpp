// One gravity step: speed, whole-unit moves, the ground test and landing; out-of-stage removal.
#include <cmath>

#include "engine/world.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/landing_box_effect_manager.hpp"
#include "world/util.hpp"

namespace {
using TYPE = ManagerBase::TYPE;
using STATE = ManagerBase::STATE;
using SUB_TYPE = ManagerBase::SUB_TYPE;

// Y decreases on the way down, so drops and falling speeds are negative: this one is a distance,
// the next a speed in units per step.
constexpr float VASE_BREAK_FALL = -32.0f;
constexpr float DUST_LANDING_SPEED = -6.0f;
constexpr float DUST_OFFSET_X = 32.0f;
constexpr float OUT_LINE = -450.0f;
// Lower than OUT_LINE, so dynamite keeps falling from -450 to -720 and is then held there.
constexpr float HOLD_LINE = -720.0f;
constexpr float OUT_LINE_END = -3930.0f;
constexpr float HOLD_LINE_END = -4200.0f;

// States that AddPowerCalc leaves alone in the air; others are overwritten with FLOAT or FALL on
// each airborne step.
bool KeepsStateInAir(STATE s) {
  return s == STATE::FALL_END || s == STATE::PLAYER_PUNCH_THREE || s == STATE::PLAYER_JACK_HAMMER ||
         s == STATE::PLAYER_CLEAR || s == STATE::PLAYER_CLEAR_END;
}

template <class F>
void ForEachLandingFloor(F&& f) {
  for (LandingFloorManager* floor : Common::gm->landingFloorManagerList) f(floor);
}

void MakeLandingDust(ManagerBase* mb, float x, float y, float scaleX) {
  eng::GameObject* tpl = Common::gm->landingBoxEffectTemplate;
  if (tpl == nullptr) return;
  eng::GameObject& dust = mb->gameObject().world()->Instantiate(*tpl);
  dust.transform.x = x;
  dust.transform.y = y;
  dust.transform.scaleX = scaleX;
}
}  // namespace

// The order matters: AddPowerCalc relies on the onGround left by the previous step, MovePosition
// uses the moveY it sets, and CheckHitGround judges the new position.
void Common::MoveCalc(ManagerBase* mb) {
  AddPowerCalc(mb);
  const float oldX = mb->posX();
  const float oldY = mb->posY();
  MovePosition(mb);
  CheckHitGround(mb);
  // Until now the grids held the box of the frame's start; the tests above ran against it.
  if (mb->posX() != oldX || mb->posY() != oldY) Util::UpdateMapPass(mb, oldX, oldY);
}

void Common::AddPowerCalc(ManagerBase* mb) {
  if (mb->onGround) {
    mb->moveY = 0.0f;
    if (mb->type != TYPE::PLAYER) mb->state = STATE::STOP;
    return;
  }
  if (!KeepsStateInAir(mb->state)) mb->state = mb->addPower > 0.0f ? STATE::FLOAT : STATE::FALL;
  if (mb->laserPushSpeedUp > 0.0f) {
    // Carried upwards by a laser: no fall while it lasts.
    mb->laserPushSpeedUp = std::fmax(mb->laserPushSpeedUp - mb->gravity, 0.0f);
    // With the speed held at zero, the body falls from rest once the push runs out.
    mb->addPower = 0.0f;
  } else {
    mb->addPower = mb->addPower - mb->gravity;
  }
  if (mb->addPower > mb->addPowerMax) mb->addPower = mb->addPowerMax;
  if (mb->addPower < -mb->addPowerMax) mb->addPower = -mb->addPowerMax;
  // Rounds towards plus infinity, so falls start gently and rises are stretched: -0.9 gives no
  // move, -1.2 gives one unit down, 2.1 gives three up.
  mb->moveY = std::ceil(mb->addPower);
}

void Common::MovePosition(ManagerBase* mb) {
  if (mb->moveX == 0.0f && mb->moveY == 0.0f) return;
  if (std::fabs(mb->moveX) > 0.0f) {
    const float dir = mb->moveX < 0.0f ? -1.0f : 1.0f;
    const int steps = static_cast<int>(std::ceil(std::fabs(mb->moveX)));
    // Unit steps let the body stop right at an obstacle; a moveX of 1.5 makes two attempts, and
    // the first refusal ends them.
    for (int i = 0; i < steps; ++i)
      if (!Util::CheckAndMoveMB(mb, dir, -1)) break;
  }
  // 0 is down and 2 is up; a zero moveY picks up but runs no steps.
  const float dir = mb->moveY < 0.0f ? 0.0f : 2.0f;
  const int steps = static_cast<int>(std::ceil(std::fabs(mb->moveY)));
  for (int i = 0; i < steps; ++i) {
    if (!Util::CheckAndMoveMB(mb, dir, -1)) {
      if (dir == 2.0f) mb->addPower = -mb->gravity;  // head bump: falls from the next frame
      break;
    }
  }
}

void Common::CheckHitGround(ManagerBase* mb) {
  // Own cells do not count: the grid may still hold the box of the frame's start.
  if (Util::CheckHitMBdir_FixObjectBFloorPlayer(mb, 0.0f, mb->ID)) {
    if (mb->state != STATE::PLAYER_PUNCH_THREE) mb->canPunch = true;
    // A body still moving up is not landed even when it touches ground, which keeps its upward
    // speed.
    if (mb->addPower <= 0.0f && !mb->onGround) {
      mb->onGround = true;
      mb->airJumpNum = 1;
      mb->notOnGoundConut = 0;
      DisplayOnGroundEffect(mb);  // still sees the landing speed
      mb->addPower = 0.0f;
    }
    if (mb->type == TYPE::PLAYER) ForEachLandingFloor([](LandingFloorManager* f) { f->LandingFloorOnCalc(); });
  } else {
    // Both zero means the support went away from a resting body; the count raised below keeps this
    // from repeating until a landing resets it.
    if (mb->notOnGoundConut == 0 && mb->addPower == 0.0f) {
      // Leaving rest: drop one unit at once.
      mb->vaseFallStartY = mb->posY();
      Util::MoveMB(mb, 0.0f);
    }
    mb->onGround = false;
    mb->notOnGoundConut++;
    if (mb->type == TYPE::PLAYER) ForEachLandingFloor([](LandingFloorManager* f) { f->LandingFloorOffCalc(); });
  }
}

void Common::DisplayOnGroundEffect(ManagerBase* mb) {
  const Sounds& se = SoundManager::sounds;
  switch (mb->type) {
    case TYPE::BOX: case TYPE::TRAP: case TYPE::PUNCHING_BOX: case TYPE::PUNCHING_BOX_SUB:
    case TYPE::DYNAMITE_SWITCH: case TYPE::DYNAMITE:
      if (mb->subType == SUB_TYPE::BOX_VASE_IRON) {
        SoundManager::Play(se.landingIronVaseSE);
      } else if (mb->subType == SUB_TYPE::BOX_VASE) {
        // Falling from -100 to -133 gives -33 and breaks the vase; a drop of exactly 32 does not.
        if (mb->posY() - mb->vaseFallStartY < VASE_BREAK_FALL) {
          mb->fallBreakVaseFlag = true;  // its kind breaks it; no sound, no dust
          return;
        }
        SoundManager::Play(se.landingVaseSE);
      } else {
        SoundManager::Play(se.landingBoxSE);
      }
      break;
    case TYPE::KEY_BOX:
      if (auto* keyBox = dynamic_cast<KeyBoxManager*>(mb); keyBox != nullptr && keyBox->playLandingSE)
        SoundManager::Play(se.landingKeyBoxSE);
      break;
    default:
      return;
  }
  // Strictly below: landing at -6 raises no dust, while -6.3 raises a mirrored pair.
  if (mb->addPower < DUST_LANDING_SPEED) {
    MakeLandingDust(mb, mb->posX() - DUST_OFFSET_X, mb->posY(), -1.0f);
    MakeLandingDust(mb, mb->posX() + DUST_OFFSET_X, mb->posY(), 1.0f);
  }
}

void Common::OutFrameCalc(ManagerBase* mb, int32_t listIndex) {
  const float outLine = gm->stageEnd ? OUT_LINE_END : OUT_LINE;
  const float holdLine = gm->stageEnd ? HOLD_LINE_END : HOLD_LINE;
  if (mb->posY() >= outLine) return;
  if (mb->type == TYPE::DYNAMITE) {
    // Dynamite is held below the stage, never removed here.
    if (mb->posY() < holdLine) mb->SetPosition(mb->posX(), holdLine, 0.0f);
    return;
  }
  // The index may be out of date; DestroyProcess looks the object up again if it does not match.
  DestroyProcess(mb, listIndex, true);
}

// OutFrameCalc can erase this object from its kind list, shifting later entries down, so a caller
// walking that list by index must allow for it.
void ManagerBase::MoveCalc(int32_t listIndex) {
  Common::MoveCalc(this);
  Common::OutFrameCalc(this, listIndex);
}
