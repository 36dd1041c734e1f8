#pragma once
// Record of big laser beams; the kind's own behaviour comes with its own unit. The beam object
// shows nothing itself: its body, base and tip are objects of their own. `moveState` and `dir`
// hold its way, the hit space along it is the current length.
#include <cstdint>

#include "engine/json.hpp"
#include "engine/object.hpp"
#include "world/kinds/laser_big_battery_manager.hpp"
#include "world/kinds/laser_big_bullet_laser_main_manager.hpp"
#include "world/manager_base.hpp"

class LaserBigHitEffectManager;
class LaserBigBulletRootManager;

class LaserBigBulletManager final : public eng::ComponentOf<LaserBigBulletManager, ManagerBase> {
 public:
  static constexpr int32_t LASER_DISTANCE_LIMIT = 768;

  eng::Handle<LaserBigBatteryManager> laserBigBatteryManagerRoot;
  eng::Handle<LaserBigHitEffectManager> laserBigHitEffectManager;
  eng::Handle<LaserBigBulletLaserMainManager> laserBigBulletLaserMainManager;
  eng::Handle<LaserBigBulletRootManager> laserBigBulletRootManager;
  // The body starts this many units beyond the beam's origin.
  float laserBigStartPosition = 6.0f;
  int32_t animSpeed = 4;
  // Frames since the shot ended.
  int32_t countLaserEnd = 0;

  float Length() const {
    switch (moveState) {
      case MOVE_STATE::UP: return HITSPACE_UP;
      case MOVE_STATE::DOWN: return HITSPACE_DOWN;
      case MOVE_STATE::LEFT: return HITSPACE_LEFT;
      case MOVE_STATE::RIGHT: return HITSPACE_RIGHT;
      default: return 0.0f;
    }
  }

  void DumpState(eng::JsonWriter& json) const {
    json.Field("length", Length());
    json.Field("countLaserEnd", countLaserEnd);
    ManagerBase::DumpID(json, "batteryID", laserBigBatteryManagerRoot.get());
  }
};
