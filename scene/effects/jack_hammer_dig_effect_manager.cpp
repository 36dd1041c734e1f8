/*
 * Keeps the dust on the player in each unpaused frame and cycles its images until the player
 * leaves the jackhammer state or there is no player.
 */
#include "scene/effects/jack_hammer_dig_effect_manager.hpp"

#include "scene/effects/effect_support.hpp"
#include "world/kinds/player_manager.hpp"

void JackHammerDigEffectManager::Update() {
  if (GameManager::pause) return;
  const PlayerManager* player = effects::PlayerOf(gm);
  if (player != nullptr) effects::Place(gameObject(), player->posX(), player->posY());
  // Every second count moves on one image, and the modulo wraps: three images run 0, 1, 2, 0.
  if (count % 2 == 0 && !sprites.empty()) {
    effects::Show(sprite, sprites, spriteNum % sprites.size());
    spriteNum++;
  }
  if (player == nullptr || player->state != ManagerBase::STATE::PLAYER_JACK_HAMMER) effects::End(gameObject(), sprite);
  count++;
}
