#pragma once
// Small laser beams: traced again every frame up to the first solid thing, movable object or
// the player; deadly at their tip.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "world/kinds/laser_little_bullet_manager.hpp"

void laserLittleBulletCalc(LaserLittleBulletManager& bullet, int32_t listIndex);

// The glow at a small beam's tip; the beam places it and it goes with the beam.
class LaserLittleHitEffectManager final : public eng::ComponentOf<LaserLittleHitEffectManager> {
 public:
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  eng::Handle<LaserLittleBulletManager> laserLittleBulletManagerRoot;
  int32_t animSpeed = 16;
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Awake() override;
  void Update() override;
};
