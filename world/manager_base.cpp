/*
 * Runs the step shared by lifts and keeps their laser push speeds in order. LiftCalc gathers the
 * chain of objects ahead of the lift, pushes it if the way is free, and otherwise turns round or
 * stops; a reversing lift is then checked against its ends. Punching boxes and their arms are two
 * objects, so the laser helpers treat the partner as well.
 */
#include "world/manager_base.hpp"

#include "engine/json.hpp"

#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {
using TYPE = ManagerBase::TYPE;
using MOVE_STATE = ManagerBase::MOVE_STATE;

MOVE_STATE Reversed(MOVE_STATE s) {
  switch (s) {
    case MOVE_STATE::UP: return MOVE_STATE::DOWN;
    case MOVE_STATE::DOWN: return MOVE_STATE::UP;
    case MOVE_STATE::LEFT: return MOVE_STATE::RIGHT;
    case MOVE_STATE::RIGHT: return MOVE_STATE::LEFT;
    default: return s;
  }
}

// Only the four speeds are copied; laserLiftFlag and liftMoveNum of the target stay as they are.
void CopyLaserPushSpeeds(const ManagerBase* from, ManagerBase* to) {
  to->laserPushSpeedLeft = from->laserPushSpeedLeft;
  to->laserPushSpeedRight = from->laserPushSpeedRight;
  to->laserPushSpeedDown = from->laserPushSpeedDown;
  to->laserPushSpeedUp = from->laserPushSpeedUp;
}
}  // namespace

void ManagerBase::Awake() { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }

void ManagerBase::InitLaserPushSpeed() {
  laserLiftFlag = false;
  liftMoveNum = 0;
  laserPushPutOnFlag = false;
  laserPushSpeedLeft = 0.0f;
  laserPushSpeedRight = 0.0f;
  laserPushSpeedDown = 0.0f;
  laserPushSpeedUp = 0.0f;
}

void ManagerBase::FixLaserPushPutOnFlag(ManagerBase* mb) {
  mb->laserPushPutOnFlag = false;
  if (ManagerBase* partner = PunchingPartner(mb)) partner->laserPushPutOnFlag = false;
}

// Speeds across the lift's axis survive: a lift blocked going left keeps its up and down speeds.
void ManagerBase::ZeroLaserPushSpeedsOnLiftAxis() {
  const bool horizontal = liftDir == -1.0f || liftDir == 1.0f;
  auto zero = [horizontal](ManagerBase* m) {
    if (horizontal) {
      m->laserPushSpeedLeft = 0.0f;
      m->laserPushSpeedRight = 0.0f;
    } else {
      m->laserPushSpeedDown = 0.0f;
      m->laserPushSpeedUp = 0.0f;
    }
  };
  ManagerBase* partner = PunchingPartner(this);
  zero(this);
  if (partner != nullptr) zero(partner);
  liftMoveNum = 0;
  if (partner != nullptr) partner->liftMoveNum = 0;
}

void ManagerBase::LiftCalc(bool mapPassClearForAirLift) {
  liftVerticalFlag = liftDir == 2.0f || liftDir == 0.0f;
  Common::InitPushCheckFlag();
  Common::ObjectList chain;
  // The lift is its own first member: a Fix cell ahead of it refuses the step.
  if (Common::CheckIsPushAndAddPushList(this, this, liftDir, chain)) {
    if (laserLiftFlag)
      for (ManagerBase* member : chain) CopyLaserPushSpeeds(this, member);
    // Members are pushed one by one, so their order along the way matters: one moved too early
    // would meet a cell its neighbour has not left yet.
    Util::SortListDir(chain, liftDir);
    if (!liftVerticalFlag) {
      for (ManagerBase* member : chain) Common::PushBaseObjectHorizon(this, member, liftDir, mapPassClearForAirLift);
      // A second pass, so that no flag is dropped here until the whole chain has been pushed.
      for (ManagerBase* member : chain) FixLaserPushPutOnFlag(member);
    } else {
      for (ManagerBase* member : chain) Common::PushBaseObjectVertical(this, member, liftDir, mapPassClearForAirLift);
    }
  } else {
    if (liftReverseFlag) {
      // Vertical directions are 2 for up and 0 for down, so 2 - liftDir swaps them; horizontal
      // ones are -1 and 1, so the sign does. moveState must turn along with liftDir.
      liftDir = liftVerticalFlag ? 2.0f - liftDir : -liftDir;
      moveState = Reversed(moveState);
    }
    // The turn above keeps the axis, so this still clears the blocked one.
    if (laserLiftFlag) ZeroLaserPushSpeedsOnLiftAxis();
    if (type == TYPE::TRANSFORM_BOX_MOVE) transformNotPush = true;
    else if (type == TYPE::PUNCHING_BOX_GO) punchingNotPush = true;
  }
  if (!liftReverseFlag) return;
  // Strict comparisons: a lift exactly at an end makes one more step before it turns.
  const float x = posX();
  const float y = posY();
  if (liftDir == -1.0f || liftDir == 1.0f) {
    // With neutralX 100 and limitLeft 32 the lift turns below 68. This also overrides the turn
    // made on a refusal: blocked at 67 while heading right, it is first turned left, then set
    // right again, so it cannot wander further out.
    if (x < neutralX - limitLeft) {
      moveState = MOVE_STATE::RIGHT;
      liftDir = 1.0f;
    } else if (x > neutralX + limitRight) {
      moveState = MOVE_STATE::LEFT;
      liftDir = -1.0f;
    }
  } else if (liftDir == 0.0f || liftDir == 2.0f) {
    // Y grows upwards, so the upper end is neutralY plus limitUp.
    if (y > neutralY + limitUp) {
      moveState = MOVE_STATE::DOWN;
      liftDir = 0.0f;
    } else if (y < neutralY - limitDown) {
      moveState = MOVE_STATE::UP;
      liftDir = 2.0f;
    }
  }
}

void ManagerBase::DumpID(eng::JsonWriter& json, const char* key, const ManagerBase* mb) {
  json.Key(key);
  if (mb != nullptr) {
    json.Value(mb->ID);
  } else {
    // The key is written even without an object, so readers of the dump find null instead of a
    // gap.
    json.Null();
  }
}
