/*
 * Drives the first blast through the step it shares with the second, with 10 as last count.
 */
#include "scene/effects/punch_blast_one_effect_manager.hpp"

#include "scene/effects/effect_support.hpp"

namespace {
constexpr int32_t LAST_COUNT = 10;
}  // namespace

void PunchBlastOneEffectManager::Update() {
  if (GameManager::pause) return;
  effects::StepPunchBlast(gameObject(), sprite, sprites, gm, playerDir, count, LAST_COUNT);
  count++;
}
