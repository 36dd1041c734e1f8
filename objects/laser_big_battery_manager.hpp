#pragma once
// Big laser batteries: charge, fire a thick beam for a while, cool down and start again; some
// ride as lifts and slow down while they fire. The bonus stage's kind never fires: it only
// steers along its path and breaks once the stage's dynamite is gone.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "world/kinds/laser_big_battery_manager.hpp"

class GameManager;

void LaserBigBatteryCalc(LaserBigBatteryManager& battery, int32_t listIndex);

// A battery breaking takes its charge effect with it.
void DestroyLaserBigChargeEffect(ManagerBase* battery);

// The glow gathering on a charging battery. It has no step of its own on the frame loop: its
// battery steps it, and once its last image has shown in the shot it makes the beam.
class LaserBigChargeEffectManager final : public eng::ComponentOf<LaserBigChargeEffectManager> {
 public:
  // Images 0 to 4 loop while charging; the rest play once as the shot starts.
  static constexpr int32_t CHARGE_LOOP_LAST = 4;

  GameManager* gm = nullptr;
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  eng::Handle<LaserBigBatteryManager> laserBigBatteryManagerRoot;
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Awake() override;
  void LaserBigChargeEffectCalc();

 private:
  void MakeLaserBigBullet();
};

// The charge effect, the beam's base and its tip.
void DefineLaserBigTemplates(eng::Templates& templates);
