// The stage scene's ordered step: the stage objects that must act in a fixed order relative to
// each other and to the player. Everything else steps on its own.
#include "objects/box_manager.hpp"
#include "objects/collapse_floor_manager.hpp"
#include "objects/dir_left_floor_manager.hpp"
#include "objects/dir_right_floor_manager.hpp"
#include "objects/dynamite_manager.hpp"
#include "objects/dynamite_switch_manager.hpp"
#include "objects/key_box_manager.hpp"
#include "objects/laser_big_battery_manager.hpp"
#include "objects/laser_big_bullet_manager.hpp"
#include "objects/laser_little_battery_manager.hpp"
#include "objects/laser_little_bullet_manager.hpp"
#include "objects/multi_switch_door_manager.hpp"
#include "objects/multi_switch_manager.hpp"
#include "objects/punching_box_manager.hpp"
#include "objects/transform_box_manager.hpp"
#include "scene/stage_keys.hpp"
#include "scene/stage_walks.hpp"
#include "services/debug_manager.hpp"
#include "world/game_manager.hpp"

using scene::WalkFirstToLast;
using scene::WalkLastToFirst;
using scene::WalkSlots;

namespace {

constexpr float STAGE_11_LANDING_SOUND_Y = -200.0f;

}  // namespace

void GameManager::SceneUpdate() {
  // The pause holds everything: no key is read, no counter moves.
  if (pause) return;

  // Inputs first, so that the counters are current for the player.
  PlayKeyBoard();
  CountButton();
  if (DebugManager::debugMode) DebugManager::StopWatchStart();
  // Debris made ahead on stages with dynamite, one object every second frame.
  if (dynamiteNum > 0 && !finishPreload && roopCount % 2 == 0) PreloadDebris();
  AdjustStagePlayLandingSE();

  WalkLastToFirst(keyBoxManagerList, KeyBoxCalc);
  WalkFirstToLast(dirLeftFloorManagerList, DirLeftFloorCalc);
  WalkFirstToLast(dirRightFloorManagerList, DirRightFloorCalc);
  // Transform boxes and punching boxes, with their arms.
  WalkSlots(transformBoxManager, transformBoxNum, TransformBoxCalc);
  WalkSlots(punchingBoxManager, punchingBoxNum, PunchingBoxCalc);
  if (playerManager != nullptr) playerManager->PlayerCalc();
  // Gravity, movement and landing of the loose objects.
  ObjectMoveCalc();
  WalkLastToFirst(collapseFloorManagerList, CollapseFloorCalc);
  WalkLastToFirst(multiSwitchManagerList, [](MultiSwitchManager& s, int32_t) { MultiSwitchCalc(s); });
  WalkFirstToLast(multiSwitchDoorManagerList, MultiSwitchDoorCalc);
  // Vases that landed after a long fall.
  WalkLastToFirst(boxManagerList, VaseCalc);
  WalkFirstToLast(dynamiteSwitchManagerList, DynamiteSwitchCalc);
  WalkSlots(dynamiteManager, dynamiteNum, DynamiteCalc);
  // Small lasers: batteries, then beams.
  WalkLastToFirst(laserLittleBatteryManagerList, laserLittleBatteryCalc);
  WalkLastToFirst(laserLittleBulletManagerList, laserLittleBulletCalc);
  // Laser-push carrying, then the lifts.
  LaserLiftCalc();
  InitLiftCalc();
  LiftCalc();
  // Big lasers: batteries, then beams.
  WalkLastToFirst(laserBigBatteryManagerList, LaserBigBatteryCalc);
  WalkLastToFirst(laserBigBulletManagerList, LaserBigBulletCalc);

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
