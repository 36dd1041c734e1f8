// The carrying passes: what laser pushes and lifts move each frame, after the small lasers
// and before the big ones. Moves are unit steps of the shared lift step, interleaved so that
// objects moving several units in a frame advance together, one unit a cycle.
#include <algorithm>
#include <cmath>
#include <vector>

#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {

using MOVE_STATE = ManagerBase::MOVE_STATE;
using ObjectList = Util::ObjectList;

// Each frame a laser push fades by this much, down to nothing.
constexpr float LASER_PUSH_DECAY = 0.05f;

// The kinds a laser can push, each list first to last (the player comes after them).
template <class F>
void ForEachCarriable(GameManager& gm, F&& f) {
  for (ManagerBase* mb : gm.boxManagerList) f(mb);
  for (ManagerBase* mb : gm.punchingBoxManagerList) f(mb);
  for (ManagerBase* mb : gm.keyBoxManagerList) f(mb);
  for (ManagerBase* mb : gm.dynamiteSwitchManagerList) f(mb);
  for (ManagerBase* mb : gm.dynamiteManagerList) f(mb);
}

// The kinds that may ride as lifts, big laser batteries first.
template <class F>
void ForEachLiftable(GameManager& gm, F&& f) {
  for (ManagerBase* mb : gm.laserBigBatteryManagerList) f(mb);
  ForEachCarriable(gm, f);
}

void CheckLaserLift(ManagerBase* mb, ObjectList& list) {
  if (mb->laserPushSpeedLeft > 0.0f || mb->laserPushSpeedRight > 0.0f || mb->laserPushSpeedDown > 0.0f ||
      mb->laserPushSpeedUp > 0.0f) {
    mb->laserLiftFlag = true;
    list.push_back(mb);
  } else {
    mb->laserPushPutOnFlag = false;
  }
}

struct DirLists {
  ObjectList right, left, up, down;
  bool empty() const { return right.empty() && left.empty() && up.empty() && down.empty(); }
};

void SetListDir(ManagerBase* mb, DirLists& lists) {
  if (!(mb->liftFlag || mb->laserLiftFlag) || mb->liftMoveNum < 1) return;
  mb->liftMoveNum--;
  switch (mb->moveState) {
    case MOVE_STATE::RIGHT: lists.right.push_back(mb); break;
    case MOVE_STATE::LEFT: lists.left.push_back(mb); break;
    case MOVE_STATE::UP: lists.up.push_back(mb); break;
    case MOVE_STATE::DOWN: lists.down.push_back(mb); break;
    default: break;  // the step is spent without a move
  }
}

// One axis of a laser push: the difference of the two opposing speeds, up to the next whole
// unit; both speeds fade.
void SetLaserAxis(ManagerBase* mb, float& toward, float& away, float towardDir, float awayDir, MOVE_STATE towardState,
                  MOVE_STATE awayState) {
  if (toward == 0.0f && away == 0.0f) {
    mb->moveState = MOVE_STATE::NONE;
    return;
  }
  const float d = toward - away;
  if (d > 0.0f) {
    mb->liftDir = towardDir;
    mb->moveState = towardState;
  } else if (d < 0.0f) {
    mb->liftDir = awayDir;
    mb->moveState = awayState;
  } else {
    mb->moveState = MOVE_STATE::NONE;
  }
  mb->liftMoveNum = static_cast<int32_t>(std::ceil(std::fabs(d)));
  toward = std::max(toward - LASER_PUSH_DECAY, 0.0f);
  away = std::max(away - LASER_PUSH_DECAY, 0.0f);
}

}  // namespace

void GameManager::LaserLiftCalc() {
  ObjectList candidates;
  ForEachCarriable(*this, [&](ManagerBase* mb) { CheckLaserLift(mb, candidates); });
  if (playerManager != nullptr) CheckLaserLift(playerManager, candidates);
  if (candidates.empty()) return;

  std::vector<float> savedLiftDir;
  savedLiftDir.reserve(candidates.size());
  for (const ManagerBase* mb : candidates) savedLiftDir.push_back(mb->liftDir);

  for (ManagerBase* mb : candidates)
    SetLaserAxis(mb, mb->laserPushSpeedLeft, mb->laserPushSpeedRight, -1.0f, 1.0f, MOVE_STATE::LEFT, MOVE_STATE::RIGHT);
  // Stages without lifts carry laser pushes all the same.
  liftNum++;
  LiftCalc();
  for (ManagerBase* mb : candidates)
    SetLaserAxis(mb, mb->laserPushSpeedUp, mb->laserPushSpeedDown, 2.0f, 0.0f, MOVE_STATE::UP, MOVE_STATE::DOWN);
  LiftCalc();
  liftNum--;

  for (size_t i = 0; i < candidates.size(); ++i) candidates[i]->liftDir = savedLiftDir[i];
}

void GameManager::InitLiftCalc() {
  ForEachLiftable(*this, [](ManagerBase* mb) {
    mb->liftMoveNum = mb->liftSpeed;
    mb->laserLiftFlag = false;
  });
  if (playerManager != nullptr) {
    playerManager->liftMoveNum = 0;
    playerManager->laserLiftFlag = false;
  }
}

void GameManager::LiftCalc() {
  if (liftNum == 0) return;
  while (true) {
    DirLists lists;
    ForEachLiftable(*this, [&](ManagerBase* mb) { SetListDir(mb, lists); });
    if (playerManager != nullptr) SetListDir(playerManager, lists);
    if (lists.empty()) return;
    Util::SortListDir(lists.right, 1.0f);
    Util::SortListDir(lists.left, -1.0f);
    Util::SortListDir(lists.up, 2.0f);
    Util::SortListDir(lists.down, 0.0f);
    // Each cycle moves everything with a step left by one unit.
    for (ObjectList* list : {&lists.right, &lists.left, &lists.up, &lists.down}) {
      Common::InitPushObjectCalcFlag();
      for (ManagerBase* mb : *list) mb->LiftCalc(false);
    }
  }
}
