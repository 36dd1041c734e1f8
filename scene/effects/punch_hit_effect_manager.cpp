/*
 * Gives the sparks a random turn at the start, then runs the shared animation, which stands still
 * during a pause.
 */
#include "scene/effects/punch_hit_effect_manager.hpp"

#include "scene/effects/effect_support.hpp"
#include "world/common.hpp"

void PunchHitEffectManager::Start() { gameObject().transform.rotation = effects::RandomTurn(); }

void PunchHitEffectManager::Update() {
  if (GameManager::pause) return;
  Common::BasicAnimationShowProcess(gameObject(), count, animSpeed, spriteNum, sprites, sprite);
  count++;
}
