/*
 * Repeats the steam animation while the player stays in the relaxing state, and ends the object on
 * the first unpaused frame without that state or without a player.
 */
#include "scene/effects/coffee_steam_manager.hpp"

#include "scene/effects/effect_support.hpp"
#include "world/common.hpp"
#include "world/kinds/player_manager.hpp"

void CoffeeSteamManager::Update() {
  if (GameManager::pause) return;
  const PlayerManager* player = effects::PlayerOf(gm);
  if (player == nullptr || player->state != ManagerBase::STATE::PLAYER_RELAX) {
    destroyFlag = true;
    effects::End(gameObject(), sprite);
    return;
  }
  GameManager* scene = effects::SceneOf(gm);
  // The stage colour is compared every frame, so a later change reaches steam already showing.
  if (sprite != nullptr && scene != nullptr && !(sprite->color == scene->stageColor)) sprite->color = scene->stageColor;
  Common::BasicAnimationRepeatShowProcess(count, animSpeed, spriteNum, sprites, sprite);
  count++;
}
