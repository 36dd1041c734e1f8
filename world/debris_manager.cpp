/*
 * Moves a debris piece on each unpaused frame and destroys it when its life runs out.
 */
#include "world/debris_manager.hpp"

#include "engine/world.hpp"
#include "world/game_manager.hpp"

void DebrisManager::Update() {
  if (GameManager::pause || destroyFlag) return;
  addPower = addPower - gravity;
  SetPosition(posX() + debrisMoveX, posY() + addPower, 0.0f);
  gameObject().transform.rotation += rotation;
  if (count < LIFE_FRAMES) {
    count++;
  } else {
    // Later updates return early on this flag, so Destroy is requested once.
    destroyFlag = true;
    gameObject().world()->Destroy(gameObject());
  }
}
