/*
 * Spawns a burst from the stage's template at a given point and plays its images from a frame
 * count, which stands still while the game is paused.
 */
#include "objects/break_machine_effect_manager.hpp"

#include "engine/world.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"

void BreakMachineEffectManager::Awake() { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }

void BreakMachineEffectManager::Update() {
  if (GameManager::pause) return;
  Common::BasicAnimationShowProcess(gameObject(), count, animSpeed, spriteNum, sprites, sprite);
  count++;
}

void MakeBreakMachineEffect(GameManager* gm, float x, float y) {
  // A missing manager, template or world means no burst, so callers need not check first.
  if (gm == nullptr || gm->breakMachineEffectTemplate == nullptr) return;
  eng::World* world = gm->gameObject().world();
  if (world == nullptr) return;
  eng::GameObject& effect = world->Instantiate(*gm->breakMachineEffectTemplate);
  effect.transform.x = x;
  effect.transform.y = y;
  effect.transform.z = 0.0f;
}
