/*
 * Passes the current count to the shared animation step, then advances it, unless the game is
 * paused.
 */
#include "scene/effects/break_make_box_effect_manager.hpp"

#include "scene/effects/effect_support.hpp"
#include "world/common.hpp"

void BreakMakeBoxEffectManager::Update() {
  if (GameManager::pause) return;
  Common::BasicAnimationShowProcess(gameObject(), count, animSpeed, spriteNum, sprites, sprite);
  count++;
}
