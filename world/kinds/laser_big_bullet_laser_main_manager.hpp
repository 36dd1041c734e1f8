#pragma once
// Record of the drawn body of a big beam (never registered); the beam steps it.
#include <cstdint>

#include "engine/assets.hpp"
#include "world/common.hpp"
#include "world/manager_base.hpp"

class LaserBigBulletLaserMainManager final : public eng::ComponentOf<LaserBigBulletLaserMainManager, ManagerBase> {
 public:
  // Shown as the shot starts and ends; the looping images are `sprites`.
  eng::SpriteSet spritesStartEnd;
  int32_t spriteNum = 0;

  // One step of the looping images at that speed.
  void ShotAnimation(int32_t animSpeed) {
    Common::BasicAnimationRepeatShowProcess(count, animSpeed, spriteNum, sprites, sprite);
    count++;
  }
};
