#pragma once
// Rows of the stage's ordered step whose kinds come with their own units. The step calls each
// row in its fixed order; a row nobody has filled in does nothing. Each kind's unit fills in
// its row when it is linked in (or the runner does, at start-up).
#include <cstdint>
#include <functional>

class GameManager;
class KeyBoxManager;
class DirLeftFloorManager;
class DirRightFloorManager;
class TransformBoxManager;
class PunchingBoxManager;
class PlayerManager;
class CollapseFloorManager;
class MultiSwitchManager;
class MultiSwitchDoorManager;
class BoxManager;
class DynamiteSwitchManager;
class DynamiteManager;
class LaserLittleBatteryManager;
class LaserLittleBulletManager;
class LaserBigBatteryManager;
class LaserBigBulletManager;

namespace scene {

struct StageStepHooks {
  // GameManager.PreloadDebris: one object's debris per call.
  std::function<void(GameManager&)> preloadDebris;
  // Steps that take their list index may remove their own element.
  std::function<void(KeyBoxManager&, int32_t)> keyBoxCalc;
  std::function<void(DirLeftFloorManager&)> dirLeftFloorCalc;
  std::function<void(DirRightFloorManager&)> dirRightFloorCalc;
  std::function<void(TransformBoxManager&)> transformBoxCalc;
  std::function<void(PunchingBoxManager&)> punchingBoxCalc;
  // PlayerManager.PlayerCalc.
  std::function<void(PlayerManager&)> playerCalc;
  std::function<void(CollapseFloorManager&, int32_t)> collapseFloorCalc;
  std::function<void(MultiSwitchManager&)> multiSwitchCalc;
  std::function<void(MultiSwitchDoorManager&)> multiSwitchDoorCalc;
  std::function<void(BoxManager&, int32_t)> vaseCalc;
  std::function<void(DynamiteSwitchManager&)> dynamiteSwitchCalc;
  std::function<void(DynamiteManager&)> dynamiteCalc;
  std::function<void(LaserLittleBatteryManager&, int32_t)> laserLittleBatteryCalc;
  std::function<void(LaserLittleBulletManager&, int32_t)> laserLittleBulletCalc;
  // The lift and laser carrying passes.
  std::function<void(GameManager&)> laserLiftCalc;
  std::function<void(GameManager&)> initLiftCalc;
  std::function<void(GameManager&)> liftCalc;
  std::function<void(LaserBigBatteryManager&, int32_t)> laserBigBatteryCalc;
  std::function<void(LaserBigBulletManager&, int32_t)> laserBigBulletCalc;
  // The stage builder; empty means construction::DrawMap.
  std::function<void(GameManager&)> drawMap;
};

StageStepHooks& stageStepHooks();

}  // namespace scene
