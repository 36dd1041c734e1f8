/*
 * Turns the effect at random once, then in each unpaused frame places it at the player with a y
 * offset of -17 and passes its counters to the shared animation routine.
 */
#include "scene/effects/jack_hammer_hit_effect_manager.hpp"

#include "scene/effects/effect_support.hpp"
#include "world/common.hpp"

namespace {
constexpr float BELOW_PLAYER_Y = -17.0f;
}  // namespace

void JackHammerHitEffectManager::Start() { gameObject().transform.rotation = effects::RandomTurn(); }

void JackHammerHitEffectManager::Update() {
  if (GameManager::pause) return;
  if (const PlayerManager* p = effects::PlayerOf(gm)) effects::Place(gameObject(), p->posX(), p->posY() + BELOW_PLAYER_Y);
  Common::BasicAnimationShowProcess(gameObject(), count, animSpeed, spriteNum, sprites, sprite);
  count++;
}
