// Moving a collected chain by one unit and carrying what stands on it.
#include <algorithm>

#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {
using TYPE = ManagerBase::TYPE;

// The mark says that a member has already moved in this pass. It keeps an object reached by two
// routes from moving twice, ends the recursion through the riders, and tells moving supports from
// still ones. A mark left over from an earlier pass would make the object be skipped.
void Mark(ManagerBase* mb) { mb->pushObjectCalcFlag = true; }
bool InPass(const ManagerBase* mb) { return mb->pushObjectCalcFlag; }
}  // namespace

// Direction 2.0 is up, 0.0 down, and -1.0 and 1.0 are sideways. For a pair the two lists are
// simply joined, so something standing on both parts appears twice; once the first visit has moved
// it, the second returns at the InPass check.
Common::ObjectList Common::RidersOf(ManagerBase* target, ManagerBase* partner) {
  if (partner == nullptr) return Util::GetHitMBdirObjectList_ObjectPlayer(target, 2.0f, -1);
  ObjectList riders = Util::GetHitMBdirObjectList_ObjectPlayer(target, 2.0f, partner->ID);
  const ObjectList more = Util::GetHitMBdirObjectList_ObjectPlayer(partner, 2.0f, target->ID);
  riders.insert(riders.end(), more.begin(), more.end());
  return riders;
}

// The clearing for lifts comes after the move and before the marks. Both parts of a pair are
// marked, so the partner is not moved again when the chain or a rider list reaches it by itself.
void Common::MoveInPass(ManagerBase* target, ManagerBase* partner, float pushDir, bool mapPassClearForAirLift) {
  if (partner != nullptr) {
    UpdateMapPassForPunchingBox(target, partner, pushDir);
  } else {
    Util::UpdateMapPassMBdirMove(target, pushDir, false);
  }
  if (mapPassClearForAirLift) {
    MapPassClearForAirLift(target, pushDir);
    if (partner != nullptr) MapPassClearForAirLift(partner, pushDir);
  }
  Mark(target);
  if (partner != nullptr) Mark(partner);
}

// Riders are looked up before the base moves, while they are still in contact with it, but handled
// after it is moved and marked. Otherwise PutOnObjectHorizon would find an unmarked support below
// them and leave them behind.
void Common::PushBaseObjectHorizon(ManagerBase* own, ManagerBase* target, float pushDir, bool mapPassClearForAirLift) {
  if (InPass(target) || target->type == TYPE::PUNCHING_BOX_PUNCH) return;  // an arm moves with its root
  ManagerBase* partner = PunchingPartner(target);
  ObjectList riders;
  // A TRANSFORM_BOX_MOVE without a partner moves alone and leaves what stands on it in place.
  if (partner != nullptr || target->type != TYPE::TRANSFORM_BOX_MOVE) riders = RidersOf(target, partner);
  Util::SortListDir(riders, pushDir);
  MoveInPass(target, partner, pushDir, mapPassClearForAirLift);
  for (ManagerBase* rider : riders) PutOnObjectHorizon(own, rider, pushDir);
}

// Runs before the rider itself moves, so that the cells ahead are already vacated. What is shoved
// here is not marked as part of the pass.
void Common::MovePreChecked(ManagerBase* own, float pushDir, bool isObject, bool isPlayer,
                            const ObjectList& preCheckList) {
  if (isObject) {
    for (ManagerBase* obj : preCheckList) {
      Util::UpdateMapPassMBdirMove(obj, pushDir, false);
      SetLaserPushSpeedOnPut(own, obj);
    }
  }
  if (isPlayer && gm->playerManager != nullptr) {
    Util::UpdateMapPassMBdirMove_Player(gm->playerManager, pushDir, false);
    SetLaserPushSpeedOnPut(own, gm->playerManager);
  }
}

// Carries one rider along, then whatever stands on it. A box resting on A and B stays while B is
// unmarked; if B is also in the chain, B's own turn visits the box again and then takes it. A
// rider that is refused returns before its own riders are looked up, so nothing is carried through
// it.
void Common::PutOnObjectHorizon(ManagerBase* own, ManagerBase* target, float pushDir) {
  ManagerBase* rider = target;
  if (InPass(rider)) return;
  ManagerBase* partner = PunchingPartner(rider);
  bool isObject = false;
  bool isPlayer = false;
  ObjectList preCheckList;
  if (!CheckHitPutOnObject(own, rider, pushDir, isObject, isPlayer, preCheckList)) return;
  if (partner != nullptr) {
    if (CHeckHitGroundPunchingBoxRoot(rider, partner)) return;
  } else {
    // Anything under it that does not move still holds it.
    const ObjectList supports = Util::GetHitMBdirObjectList_FixObjectBFloor(rider, 0.0f, -1);
    if (std::any_of(supports.begin(), supports.end(), [](ManagerBase* s) { return !InPass(s); })) return;
  }
  MovePreChecked(own, pushDir, isObject, isPlayer, preCheckList);
  ObjectList riders = RidersOf(rider, partner);
  Util::SortListDir(riders, pushDir);
  MoveInPass(rider, partner, pushDir, false);
  SetLaserPushSpeedOnPut(own, rider);
  if (partner != nullptr) SetLaserPushSpeedOnPut(own, partner);
  for (ManagerBase* r : riders) PutOnObjectHorizon(own, r, pushDir);
}

// Decides whether a rider has room to move. When the player pushes, anything fixed or any object
// ahead stops it and nothing is shoved; for other pushers, loose objects and the player may be
// moved out of the way. The flags are only ever set to true, so the caller must start them at
// false, and on a false result the outputs may be half filled and must not be used.
bool Common::CheckHitPutOnObject(ManagerBase* own, ManagerBase* target, float pushDir, bool& isObject,
                                 bool& isPlayer, ObjectList& preCheckList) {
  ManagerBase* partner = PunchingPartner(target);
  if (own->type == TYPE::PLAYER) {
    if (Util::CheckHitMBdir_FixObject(target, pushDir, -1)) return false;
    return partner == nullptr || !Util::CheckHitMBdir_FixObject(partner, pushDir, -1);
  }
  if (Util::CheckHitMBdir_Fix(target, pushDir, -1)) return false;
  if (partner != nullptr && Util::CheckHitMBdir_Fix(partner, pushDir, -1)) return false;
  if (partner == nullptr) {
    preCheckList = Util::GetHitMBdirObjectList_Object(target, pushDir, -1);
  } else {
    // Each part is searched without the other, or the pair would count itself as an obstacle.
    preCheckList = Util::GetHitMBdirObjectList_Object(target, pushDir, partner->ID);
    const ObjectList more = Util::GetHitMBdirObjectList_Object(partner, pushDir, target->ID);
    preCheckList.insert(preCheckList.end(), more.begin(), more.end());
  }
  if (!preCheckList.empty()) {
    // Only loose airborne objects with room ahead are shoved along.
    for (ManagerBase* obj : preCheckList)
      if (obj->onGround || Util::CheckHitMBdir_FixObjectPlayer(obj, pushDir, -1)) return false;
    isObject = true;
  }
  const bool playerAhead = Util::CheckHitMBdir_Player(target, pushDir, -1) ||
                           (partner != nullptr && Util::CheckHitMBdir_Player(partner, pushDir, -1));
  if (playerAhead && gm->playerManager != nullptr) {
    // The player is shoved only if nothing fixed and no object is ahead of it; otherwise the rider
    // stays too.
    if (Util::CheckHitMBdir_FixObject(gm->playerManager, pushDir, -1)) return false;
    isPlayer = true;
  }
  return true;
}

// True when either part still rests on something that is not moving in this pass; one such support
// holds the whole pair. Supports already marked do not count, nor does the other part. An arm
// pointing up is tested with a different lookup from the rest.
bool Common::CHeckHitGroundPunchingBoxRoot(ManagerBase* target, ManagerBase* punchingBoxManager) {
  const std::pair<ManagerBase*, ManagerBase*> parts[2] = {{target, punchingBoxManager}, {punchingBoxManager, target}};
  for (const auto& [part, other] : parts) {
    const bool armUp = part->type == TYPE::PUNCHING_BOX_PUNCH && part->dir == 2.0f;
    const ObjectList below = armUp ? Util::GetHitMBdirObjectList_FixObject(part, 0.0f, other->ID)
                                   : Util::GetHitMBdirObjectList_FixObjectBFloor(part, 0.0f, other->ID);
    if (std::any_of(below.begin(), below.end(), [](ManagerBase* o) { return !InPass(o); })) return true;
  }
  return false;
}

// Moves a chain member up or down and ignores other directions. Riders are gathered only on the
// way down, when they have to follow the base that drops from under them.
void Common::PushBaseObjectVertical(ManagerBase* own, ManagerBase* target, float pushDir, bool mapPassClearForAirLift) {
  if (InPass(target) || target->type == TYPE::PUNCHING_BOX_PUNCH) return;
  ManagerBase* partner = PunchingPartner(target);
  if (pushDir != 0.0f && pushDir != 2.0f) return;
  const bool down = pushDir == 0.0f;
  ObjectList riders;
  if (partner != nullptr) {
    // Upwards the chain already holds what stands on it.
    if (down) riders = RidersOf(target, partner);
  } else if (down && !CheckPunchingBoxStart(target, 0.0f) && own->type != TYPE::PUNCHING_BOX &&
             own->type != TYPE::TRANSFORM_BOX_MOVE) {
    riders = RidersOf(target, nullptr);
    // A PUNCHING_BOX_GO pusher does not take others of its type down as riders;
    // PutOnObjectVertical applies the same filter higher up the stack.
    if (own->type == TYPE::PUNCHING_BOX_GO) RemovePunchingBoxGo(riders);
  }
  Util::SortListDir(riders, pushDir);
  MoveInPass(target, partner, pushDir, mapPassClearForAirLift);
  for (ManagerBase* rider : riders) PutOnObjectVertical(own, rider);
}

bool Common::CanMovePlayerDown(ManagerBase* rider, ManagerBase* partner) {
  const bool playerBelow = Util::CheckHitMBdir_Player(rider, 0.0f, -1) ||
                           (partner != nullptr && Util::CheckHitMBdir_Player(partner, 0.0f, -1));
  if (!playerBelow) return true;
  // Pushes the player below one unit down when it can go.
  return gm->playerManager != nullptr && Util::UpdateMapPassMBdirMove_Player(gm->playerManager, 0.0f, true);
}

// Lowers a rider by one unit after its base has gone down, then those above it. For a single rider
// any support found below holds it, marked or not: on A and B, with only A lowered, it stays on B.
// The pair test skips marked supports.
void Common::PutOnObjectVertical(ManagerBase* own, ManagerBase* target) {
  ManagerBase* rider = target;
  if (InPass(rider)) return;
  ManagerBase* partner = PunchingPartner(rider);
  if (partner != nullptr) {
    if (CHeckHitGroundPunchingBoxRoot(rider, partner)) return;
  } else if (Util::CheckHitMBdir_FixObjectBFloor(rider, 0.0f, -1)) {
    return;  // another support holds it
  }
  // Comes after the support tests because it may already shift the player down; a rider that is
  // held anyway must not cause that.
  if (!CanMovePlayerDown(rider, partner)) return;
  ObjectList riders = RidersOf(rider, partner);
  if (partner == nullptr && own->type == TYPE::PUNCHING_BOX_GO) RemovePunchingBoxGo(riders);
  Util::SortListDir(riders, 0.0f);
  MoveInPass(rider, partner, 0.0f, false);
  for (ManagerBase* r : riders) PutOnObjectVertical(own, r);
}

// The leading part moves first so that it vacates its cells before the other enters them. Pushed
// by 1.0 with the target at x 3 and the partner at x 5, the partner goes first. Directions are
// compared exactly, and any other value moves neither part.
void Common::UpdateMapPassForPunchingBox(ManagerBase* target, ManagerBase* punchingBoxManager, float pushDir) {
  ManagerBase* t = target;
  ManagerBase* p = punchingBoxManager;
  bool targetFirst;  // the part farther along the push moves first; on a tie the partner
  if (pushDir == -1.0f) targetFirst = t->posX() < p->posX();
  else if (pushDir == 1.0f) targetFirst = t->posX() > p->posX();
  else if (pushDir == 0.0f) targetFirst = t->posY() < p->posY();
  else if (pushDir == 2.0f) targetFirst = t->posY() > p->posY();
  else return;
  ManagerBase* first = targetFirst ? t : p;
  ManagerBase* second = targetFirst ? p : t;
  Util::UpdateMapPassMBdirMove(first, pushDir, false);
  Util::UpdateMapPassMBdirMove(second, pushDir, false);
}

void Common::MapPassClearForAirLift(ManagerBase* target, float pushDir) {
  // A part of zero extent (an arm at its start) must leave no cell behind.
  const bool sideways = pushDir == -1.0f || pushDir == 1.0f;
  // Only the extent along the push axis matters: a part with left and right both 0 is cleared on a
  // sideways push whatever its height, and one with a nonzero sum is left alone.
  const float extent = sideways ? target->HITSPACE_LEFT + target->HITSPACE_RIGHT
                                : target->HITSPACE_UP + target->HITSPACE_DOWN;
  if (extent != 0.0f) return;
  Util::UpdateMapPassMBdirInnerClear_Object(target, pushDir);
  Util::UpdateMapPassMBdirInnerClear_Fix(target, pushDir);
}

// Hands the pusher's four laser speeds on to something it carries or shoves sideways. When the
// pusher's laserLiftFlag is off, the target keeps the values it had.
void Common::SetLaserPushSpeedOnPut(ManagerBase* own, ManagerBase* target) {
  if (!own->laserLiftFlag) return;
  target->laserPushPutOnFlag = true;
  target->laserPushSpeedLeft = own->laserPushSpeedLeft;
  target->laserPushSpeedRight = own->laserPushSpeedRight;
  target->laserPushSpeedDown = own->laserPushSpeedDown;
  target->laserPushSpeedUp = own->laserPushSpeedUp;
}

void Common::RemovePunchingBoxGo(ObjectList& list) {
  // Runs from the back so that an erase shifts only entries already checked. The test before the
  // decrement ends the unsigned index at 0 and skips an empty list.
  for (size_t i = list.size(); i-- > 0;)
    if (list[i]->type == TYPE::PUNCHING_BOX_GO) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

// True when a PUNCHING_BOX_GO or its partner has no extent on the push axis, in which case
// PushBaseObjectVertical gathers no riders for a lone box. Both hit spaces must be exactly 0, not
// just their sum.
bool Common::CheckPunchingBoxStart(ManagerBase* target, float pushDir) {
  if (target->type != TYPE::PUNCHING_BOX_GO) return false;
  const auto* box = dynamic_cast<const PunchingBoxManager*>(target);
  const ManagerBase* partner = box != nullptr ? box->punchingBoxManager.get() : nullptr;
  auto zero = [pushDir](const ManagerBase* m) {
    if (pushDir == -1.0f || pushDir == 1.0f) return m->HITSPACE_LEFT == 0.0f && m->HITSPACE_RIGHT == 0.0f;
    return m->HITSPACE_DOWN == 0.0f && m->HITSPACE_UP == 0.0f;
  };
  // The lambda treats every direction that is not sideways as vertical, so unknown values are
  // turned away first.
  if (pushDir != -1.0f && pushDir != 1.0f && pushDir != 0.0f && pushDir != 2.0f) return false;
  return zero(target) || (partner != nullptr && zero(partner));
}
