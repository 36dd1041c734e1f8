#pragma once
// Record of small laser beams; the kind's own behaviour comes with its own unit. The beam's
// hit space along its direction is its current length.
#include <cstdint>

#include "engine/json.hpp"
#include "engine/object.hpp"
#include "world/kinds/laser_little_battery_manager.hpp"
#include "world/manager_base.hpp"

class LaserLittleHitEffectManager;

class LaserLittleBulletManager final : public eng::ComponentOf<LaserLittleBulletManager, ManagerBase> {
 public:
  static constexpr int32_t LASER_DISTANCE_LIMIT = 768;

  eng::Handle<LaserLittleBatteryManager> laserLittleBatteryManagerRoot;
  eng::Handle<LaserLittleHitEffectManager> laserLittleHitEffectManager;

  // The hit space along the beam's way.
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
    ManagerBase::DumpID(json, "batteryID", laserLittleBatteryManagerRoot.get());
  }
};
