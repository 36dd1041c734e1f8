#pragma once
// Record of big laser batteries; the kind's own behaviour comes with its own unit. The firing
// direction is the shared `dir` as a direction code; `count` is the frame within the cycle.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/json.hpp"
#include "engine/object.hpp"
#include "world/manager_base.hpp"

class LaserBigChargeEffectManager;

class LaserBigBatteryManager final : public eng::ComponentOf<LaserBigBatteryManager, ManagerBase> {
 public:
  enum class CHARGE_STATE : int32_t { NONE = 0, CHARGE_ONE = 1, CHARGE_TWO = 2, SHOT = 3 };
  // Frames per image of the battery's own animation in the three active phases.
  static constexpr int32_t CHARGE_SPEED_1 = 10;
  static constexpr int32_t CHARGE_SPEED_2 = 5;
  static constexpr int32_t SHOT_SPEED = 1;

  eng::SpriteSet spritesCharge;
  CHARGE_STATE chargeState = CHARGE_STATE::NONE;
  // The five timings, in frames; the builder may replace them, then calls SetChargeStart.
  int32_t chargeOneStart = 32;
  int32_t interval1 = 64;
  int32_t interval2 = 32;
  int32_t shotInterval = 128;
  int32_t chargeEndWait = 32;
  // Lift units per frame while not firing and while firing.
  int32_t normalLiftSpeed = 2;
  int32_t shotLiftSpeed = 1;
  // Marks of the cycle, derived from the timings (those of the default timings until then).
  int32_t chargeTwoStart = 96;
  int32_t shotStart = 160;
  int32_t shotEnd = 288;
  int32_t chargeTwoEnd = 320;
  int32_t chargeOneEnd = 352;
  int32_t chargeEnd = 384;
  // Running image counter; the image shown is this modulo the set's length.
  int32_t spriteNum = 1;
  // This cycle's charge effect has been made.
  bool chargeEffectFlag = false;
  eng::Handle<LaserBigChargeEffectManager> laserBigChargeEffectManager;

  void SetChargeStart() {
    chargeTwoStart = chargeOneStart + interval1;
    shotStart = chargeTwoStart + interval1;
    shotEnd = shotStart + shotInterval;
    chargeTwoEnd = shotEnd + interval2;
    chargeOneEnd = chargeTwoEnd + interval2;
    chargeEnd = chargeOneEnd + chargeEndWait;
  }

  static const char* NameOf(CHARGE_STATE s) {
    switch (s) {
      case CHARGE_STATE::CHARGE_ONE: return "CHARGE_ONE";
      case CHARGE_STATE::CHARGE_TWO: return "CHARGE_TWO";
      case CHARGE_STATE::SHOT: return "SHOT";
      case CHARGE_STATE::NONE: break;
    }
    return "NONE";
  }

  void DumpState(eng::JsonWriter& json) const {
    json.Field("chargeState", NameOf(chargeState));
    json.Field("chargeEffectFlag", chargeEffectFlag);
    json.Field("liftFlag", liftFlag);
  }
};
