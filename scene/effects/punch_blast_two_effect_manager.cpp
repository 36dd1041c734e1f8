/*
 * Drives the second blast through the step it shares with the first, with 12 as last count.
 */
#include "scene/effects/punch_blast_two_effect_manager.hpp"

#include "scene/effects/effect_support.hpp"

namespace {
constexpr int32_t LAST_COUNT = 12;
}  // namespace

void PunchBlastTwoEffectManager::Update() {
  if (GameManager::pause) return;
  effects::StepPunchBlast(gameObject(), sprite, sprites, gm, playerDir, count, LAST_COUNT);
  count++;
}
