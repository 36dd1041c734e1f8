// The stage scene's ordered step: the stage objects that must act in a fixed order relative to
// each other and to the player. Everything else steps on its own.
#include <utility>

#include "scene/stage_keys.hpp"
#include "scene/stage_step_hooks.hpp"
#include "scene/stage_walks.hpp"
#include "services/debug_manager.hpp"
#include "world/game_manager.hpp"

using scene::WalkFirstToLast;
using scene::WalkLastToFirst;
using scene::WalkSlots;

namespace {

constexpr float STAGE_11_LANDING_SOUND_Y = -200.0f;

// Calls a filled-in row; an empty one does nothing.
template <class Hook, class... Args>
void Row(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace

void GameManager::SceneUpdate() {
  // The pause holds everything: no key is read, no counter moves.
  if (pause) return;
  const scene::StageStepHooks& hooks = scene::stageStepHooks();

  // Inputs first, so that the counters are current for the player.
  PlayKeyBoard();
  CountButton();
  if (DebugManager::debugMode) DebugManager::StopWatchStart();
  // Debris made ahead on stages with dynamite, one object every second frame.
  PreloadDebrisStep();
  AdjustStagePlayLandingSE();

  // Key boxes.
  WalkLastToFirst(keyBoxManagerList, [&](KeyBoxManager& kb, int32_t i) { Row(hooks.keyBoxCalc, kb, i); });
  // Direction floors, left-pointing then right-pointing.
  WalkFirstToLast(dirLeftFloorManagerList, [&](DirLeftFloorManager& f) { Row(hooks.dirLeftFloorCalc, f); });
  WalkFirstToLast(dirRightFloorManagerList, [&](DirRightFloorManager& f) { Row(hooks.dirRightFloorCalc, f); });
  // Transform boxes and punching boxes, with their arms.
  WalkSlots(transformBoxManager, transformBoxNum, [&](TransformBoxManager& t) { Row(hooks.transformBoxCalc, t); });
  WalkSlots(punchingBoxManager, punchingBoxNum, [&](PunchingBoxManager& p) { Row(hooks.punchingBoxCalc, p); });
  // The player.
  if (playerManager != nullptr) Row(hooks.playerCalc, *playerManager);
  // Gravity, movement and landing of the loose objects.
  ObjectMoveCalc();
  // Collapsing floors, colour switches and their doors.
  WalkLastToFirst(collapseFloorManagerList,
                  [&](CollapseFloorManager& f, int32_t i) { Row(hooks.collapseFloorCalc, f, i); });
  WalkLastToFirst(multiSwitchManagerList, [&](MultiSwitchManager& s, int32_t) { Row(hooks.multiSwitchCalc, s); });
  WalkFirstToLast(multiSwitchDoorManagerList, [&](MultiSwitchDoorManager& d) { Row(hooks.multiSwitchDoorCalc, d); });
  // Vases that landed after a long fall.
  WalkLastToFirst(boxManagerList, [&](BoxManager& b, int32_t i) { Row(hooks.vaseCalc, b, i); });
  // Dynamite switches and dynamite.
  WalkFirstToLast(dynamiteSwitchManagerList, [&](DynamiteSwitchManager& s) { Row(hooks.dynamiteSwitchCalc, s); });
  WalkSlots(dynamiteManager, dynamiteNum, [&](DynamiteManager& d) { Row(hooks.dynamiteCalc, d); });
  // Small lasers: batteries, then beams.
  WalkLastToFirst(laserLittleBatteryManagerList,
                  [&](LaserLittleBatteryManager& b, int32_t i) { Row(hooks.laserLittleBatteryCalc, b, i); });
  WalkLastToFirst(laserLittleBulletManagerList,
                  [&](LaserLittleBulletManager& b, int32_t i) { Row(hooks.laserLittleBulletCalc, b, i); });
  // Laser-push carrying, then the lifts.
  Row(hooks.laserLiftCalc, *this);
  Row(hooks.initLiftCalc, *this);
  Row(hooks.liftCalc, *this);
  // Big lasers: batteries, then beams.
  WalkLastToFirst(laserBigBatteryManagerList,
                  [&](LaserBigBatteryManager& b, int32_t i) { Row(hooks.laserBigBatteryCalc, b, i); });
  WalkLastToFirst(laserBigBulletManagerList,
                  [&](LaserBigBulletManager& b, int32_t i) { Row(hooks.laserBigBulletCalc, b, i); });

  if (DebugManager::debugMode) DebugManager::StopWatchStop();
  // Paces the debris preloading.
  ++roopCount;
}

void GameManager::CountButton() {
  auto count = [](bool held, int32_t& counter) { counter = held ? counter + 1 : 0; };
  count(pushLeft, pushLeftCount);
  count(pushRight, pushRightCount);
  count(pushJump, pushJumpCount);
  count(pushPunch, pushPunchCount);
  count(pushMakeBox, pushMakeBoxCount);
  count(pushJackHammer, pushJackHammerCount);
}

void GameManager::PreloadDebrisStep() {
  if (dynamiteNum > 0 && !finishPreload && roopCount % 2 == 0) Row(scene::stageStepHooks().preloadDebris, *this);
}

void GameManager::ObjectMoveCalc() {
  auto move = [](ManagerBase& mb, int32_t i) { mb.MoveCalc(i); };
  WalkLastToFirst(boxManagerList, move);
  WalkLastToFirst(trapManagerList, [](TrapManager& trap, int32_t i) {
    if (trap.positionType == ManagerBase::POSITION_TYPE::BOTTOM) trap.MoveCalc(i);
  });
  WalkLastToFirst(keyBoxManagerList, move);
  WalkLastToFirst(dynamiteSwitchManagerList, move);
  WalkLastToFirst(dynamiteManagerList, move);
}

void GameManager::AdjustStagePlayLandingSE() {
  if (stageNo != scene::STAGE_LATE_KEY_BOX_LANDING || keyBoxNum == 0) return;
  bool anyQuiet = false;
  for (KeyBoxManager* kb : keyBoxManagerList) {
    if (!kb->playLandingSE) {
      anyQuiet = true;
      break;
    }
  }
  if (!anyQuiet || playerManager == nullptr || playerManager->posY() > STAGE_11_LANDING_SOUND_Y) return;
  for (KeyBoxManager* kb : keyBoxManagerList) kb->playLandingSE = true;
}
