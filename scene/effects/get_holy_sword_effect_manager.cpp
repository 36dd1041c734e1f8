/*
 * Feeds the shared animation step a count that starts at zero and stands still during a pause.
 */
#include "scene/effects/get_holy_sword_effect_manager.hpp"

#include "world/common.hpp"
#include "world/game_manager.hpp"

void GetHolySwordEffectManager::Update() {
  if (GameManager::pause) return;
  Common::BasicAnimationShowProcess(gameObject(), count, animSpeed, spriteNum, sprites, sprite);
  count++;
}
