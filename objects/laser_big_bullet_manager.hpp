#pragma once
// Big laser beams: traced every frame up to the first solid thing or movable object, breaking
// plain vases on the way; they push what sits at their tip and kill the player they touch.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "world/kinds/laser_big_bullet_manager.hpp"
#include "world/mask_manager.hpp"

void LaserBigBulletCalc(LaserBigBulletManager& bullet, int32_t listIndex);

// Push speed an object at the tip gains a frame, and its cap.
constexpr float LASER_BIG_PUSH_SPEED = 0.53f;
constexpr float LASER_BIG_PUSH_SPEED_MAX = 5.0f;

// The beam's base at the battery's mouth; the beam steps it.
class LaserBigBulletRootManager final : public eng::ComponentOf<LaserBigBulletRootManager> {
 public:
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  eng::SpriteSet spritesStartEnd;
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Awake() override;
  void ShotAnimation(int32_t animSpeed);
};

// The splash at the beam's tip, with the mask that cuts the beam's body there.
class LaserBigHitEffectManager final : public eng::ComponentOf<LaserBigHitEffectManager> {
 public:
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  eng::Handle<LaserBigBulletManager> laserBigBulletManagerRoot;
  eng::Handle<MaskManager> maskManager;
  int32_t animSpeed = 4;
  int32_t spriteNum = 0;
  int32_t spriteNumMask = 0;
  int32_t count = 0;

  void Awake() override;
  void Update() override;
};
