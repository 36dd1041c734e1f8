/*
 * Plays the images through the shared animation routine, counting unpaused frames and setting no
 * position itself.
 */
#include "scene/effects/jump_smoke_effect_manager.hpp"

#include "scene/effects/effect_support.hpp"
#include "world/common.hpp"

void JumpSmokeEffectManager::Update() {
  if (GameManager::pause) return;
  Common::BasicAnimationShowProcess(gameObject(), count, animSpeed, spriteNum, sprites, sprite);
  count++;
}
