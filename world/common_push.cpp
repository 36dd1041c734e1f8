// Push chains: collecting the chain, its refusals and its weight.
#include <algorithm>

#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {
using TYPE = ManagerBase::TYPE;
using SUB_TYPE = ManagerBase::SUB_TYPE;

// A pushPower of this much or more skips the weight test.
constexpr float NO_PUSH_LIMIT = 999.0f;

bool Sideways(float dir) { return dir == -1.0f || dir == 1.0f; }

void Append(Common::ObjectList& to, const Common::ObjectList& from) { to.insert(to.end(), from.begin(), from.end()); }
}  // namespace

// Works from either half of a punching box; null for other kinds and for a half whose link is
// empty, which then counts as a single object in the chain.
ManagerBase* PunchingPartner(const ManagerBase* mb) {
  if (mb->type != TYPE::PUNCHING_BOX && mb->type != TYPE::PUNCHING_BOX_PUNCH) return nullptr;
  const auto* box = dynamic_cast<const PunchingBoxManager*>(mb);
  return box != nullptr ? box->punchingBoxManager.get() : nullptr;
}

// true clears the marks used while collecting and weighing a chain; false clears
// pushObjectCalcFlag and leaves those marks as they are.
void Common::ResetFlags(bool pushCheck) {
  auto reset = [pushCheck](ManagerBase* mb) {
    if (pushCheck) {
      mb->checkIsPushAndAddListFlag = false;
      mb->getTotalWeightFlag = false;
    } else {
      mb->pushObjectCalcFlag = false;
    }
  };
  // Only these kinds ever join a chain; every other kind's flags stay false.
  for (auto* mb : gm->boxManagerList) reset(mb);
  for (auto* mb : gm->laserBigBatteryManagerList) reset(mb);
  for (auto* mb : gm->punchingBoxManagerList) reset(mb);
  for (auto* mb : gm->keyBoxManagerList) reset(mb);
  for (auto* mb : gm->transformBoxManagerList) reset(mb);
  for (auto* mb : gm->dynamiteSwitchManagerList) reset(mb);
  for (auto* mb : gm->dynamiteManagerList) reset(mb);
  if (gm->playerManager != nullptr) reset(gm->playerManager);
}

void Common::InitPushCheckFlag() { ResetFlags(true); }
void Common::InitPushObjectCalcFlag() { ResetFlags(false); }

bool Common::ActsLikeLift(const ManagerBase* own, const ManagerBase* target) {
  return (own->liftFlag && own != target) || own->laserLiftFlag || own->subType == SUB_TYPE::PUNCHING_BOX_MOVE_V;
}

// Collects the chain, weighs it, then pushes its members. A refusal returns false before the first
// member is pushed; with no contacts there is nothing to refuse and the result is true.
bool Common::PushAction(ManagerBase* own, float pushDir) {
  // Stale marks would make the collection skip members or the weighing leave them out.
  InitPushCheckFlag();
  InitPushObjectCalcFlag();
  const ObjectList contacts = Util::GetHitMBdirObjectList_ObjectPlayer(own, pushDir, -1);
  ObjectList chain;
  for (ManagerBase* contact : contacts)
    if (!CheckIsPushAndAddPushList(own, contact, pushDir, chain)) return false;
  Util::SortListDir(chain, pushDir);
  // Up and down pushes ignore weight. A total equal to pushPower still passes.
  if (pushDir != 0.0f && pushDir != 2.0f && own->pushPower < NO_PUSH_LIMIT) {
    float total = 0.0f;
    for (ManagerBase* member : chain) GetTotalWeight(member, total);
    if (total > own->pushPower) return false;
  }
  if (Sideways(pushDir)) {
    for (ManagerBase* member : chain) PushBaseObjectHorizon(own, member, pushDir, false);
  } else if (pushDir == 0.0f || pushDir == 2.0f) {
    for (ManagerBase* member : chain) PushBaseObjectVertical(own, member, pushDir, false);
  }
  return true;
}

// Depth-first walk along pushDir. On false, pushList may already hold some members, so the caller
// must drop it.
bool Common::CheckIsPushAndAddPushList(ManagerBase* own, ManagerBase* target, float pushDir, ObjectList& pushList) {
  if (target->checkIsPushAndAddListFlag) return true;
  const bool byPlayer = own->type == TYPE::PLAYER && !own->laserLiftFlag;
  ObjectList next;
  if (ManagerBase* partner = PunchingPartner(target)) {
    // The two halves are tested as one body: either being blocked refuses the push, and the
    // contact queries below pass the other half's ID so the pair does not obstruct itself.
    if (Util::CheckHitMBdir_Fix(target, pushDir, -1) || Util::CheckHitMBdir_Fix(partner, pushDir, -1)) return false;
    if (pushDir == 0.0f && ActsLikeLift(own, target) && Util::CheckHitMBdir_BFloor(target, 0.0f, -1)) return false;
    if (pushDir == 0.0f && ActsLikeLift(own, partner) && Util::CheckHitMBdir_BFloor(partner, 0.0f, -1)) return false;
    if (byPlayer && (!target->onGround || !partner->onGround)) return false;
    if (own->laserPushPutOnFlag && (Util::CheckHitMBdir_ObjectPlayer(target, pushDir, partner->ID) ||
                                    Util::CheckHitMBdir_ObjectPlayer(partner, pushDir, target->ID)))
      return false;
    if (own->type == TYPE::PLAYER && Sideways(pushDir) && CheckPushPunchingBoxPutOnPlayer(own, partner)) return false;
    pushList.push_back(target);
    pushList.push_back(partner);
    // Marked before the walk goes on, so neighbours that touch either half do not collect the pair
    // twice or loop back into it.
    target->checkIsPushAndAddListFlag = true;
    partner->checkIsPushAndAddListFlag = true;
    next = Util::GetHitMBdirObjectList_ObjectPlayer(target, pushDir, partner->ID);
    Append(next, Util::GetHitMBdirObjectList_ObjectPlayer(partner, pushDir, target->ID));
  } else {
    if (Util::CheckHitMBdir_Fix(target, pushDir, -1)) return false;
    if (pushDir == 0.0f && Util::CheckHitMBdir_BFloor(target, 0.0f, -1) &&
        (ActsLikeLift(own, target) || own->type == TYPE::TRANSFORM_BOX_MOVE))
      return false;
    if (byPlayer && !target->onGround) return false;
    // With laserPushPutOnFlag set, a chain cannot grow past the object in direct contact: another
    // one beyond it refuses the push.
    if (own->laserPushPutOnFlag && Util::CheckHitMBdir_ObjectPlayer(target, pushDir, -1)) return false;
    pushList.push_back(target);
    target->checkIsPushAndAddListFlag = true;
    next = Util::GetHitMBdirObjectList_ObjectPlayer(target, pushDir, -1);
  }
  for (ManagerBase* n : next)
    if (!CheckIsPushAndAddPushList(own, n, pushDir, pushList)) return false;
  return true;
}

// True when the player is in the stack above the partner half and has a single support; the caller
// then refuses the sideways push.
bool Common::CheckPushPunchingBoxPutOnPlayer(ManagerBase* own, ManagerBase* punchingBoxManager) {
  ManagerBase* p = punchingBoxManager;
  const bool armSideways = p->type == TYPE::PUNCHING_BOX_PUNCH && p->subType == SUB_TYPE::PUNCHING_BOX_MOVE_H;
  const bool rootUp = p->type == TYPE::PUNCHING_BOX && p->dir == 2.0f;
  if (!armSideways && !rootUp) return false;
  ObjectList contactSet;
  for (ManagerBase* above : Util::GetHitMBdirObjectList_ObjectPlayer(p, 2.0f, -1))
    GetContactSet(own, above, 2.0f, contactSet);
  ManagerBase* player = gm->playerManager;
  if (player == nullptr || std::find(contactSet.begin(), contactSet.end(), player) == contactSet.end()) return false;
  // A second support, such as a floor beside the stack, gives two IDs and lifts the refusal.
  return Util::GetHitMBdirIDList_FixObjectBFloor(player, 0.0f, -1).size() == 1;
}

void Common::GetContactSet(ManagerBase* own, ManagerBase* target, float dir, ObjectList& contactSet) {
  // A stack reached twice is walked once; the set only answers membership.
  if (std::find(contactSet.begin(), contactSet.end(), target) != contactSet.end()) return;
  // Added before the recursion so the membership test above can end loops.
  contactSet.push_back(target);
  for (ManagerBase* above : Util::GetHitMBdirObjectList_ObjectPlayer(target, dir, -1))
    GetContactSet(own, above, dir, contactSet);
}

void Common::GetTotalWeight(ManagerBase* mb, float& totalWeight) {
  if (mb->getTotalWeightFlag) return;
  totalWeight += mb->weight;
  // Must precede the rider loop, whose support test looks for this mark on mb too.
  mb->getTotalWeightFlag = true;
  for (ManagerBase* rider : Util::GetHitMBdirObjectList_ObjectPlayer(mb, 2.0f, -1)) {
    // Counted once all its supports are; a rider also resting outside the chain never is.
    const ObjectList supports = Util::GetHitMBdirObjectList_FixObjectBFloor(rider, 0.0f, -1);
    // With members A of weight 2 and B of 3 under a shared rider of 4, A skips the rider because B
    // is unmarked, and B then adds it: 9 in total.
    if (std::all_of(supports.begin(), supports.end(), [](ManagerBase* s) { return s->getTotalWeightFlag; }))
      GetTotalWeight(rider, totalWeight);
  }
}
