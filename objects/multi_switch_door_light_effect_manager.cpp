/*
 * Keeps a door's light at its offset from the moving door while its images play, and defines the
 * template it is made from. The handle is looked up anew each frame, so a destroyed door is simply
 * no longer followed.
 */
#include "objects/multi_switch_door_light_effect_manager.hpp"

#include "engine/services.hpp"
#include "engine/world.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"

void MultiSwitchDoorLightEffectManager::Update() {
  // Pausing holds both the position and the animation.
  if (GameManager::pause) return;
  // A light whose door has gone stays where it was.
  if (const MultiSwitchDoorManager* door = multiSwitchDoorManagerRoot.get()) {
    eng::Transform& t = gameObject().transform;
    t.x = door->posX() + adjustX;
    t.y = door->posY() + adjustY;
    t.z = 0.0f;
  }
  Common::BasicAnimationShowProcess(gameObject(), count, animSpeed, spriteNum, sprites, sprite);
  count++;
}

void DefineMultiSwitchDoorTemplates(eng::Templates& templates) {
  constexpr const char* NAME = "multiSwitchDoorLightEffectTemplate";
  if (templates.Find(NAME) != nullptr) return;
  templates.Define(NAME, [](eng::GameObject& o) {
    // The renderer goes on before the manager, whose Awake looks it up.
    o.AddComponent<eng::SpriteRenderer>().SetLayer("Effect");
    o.AddComponent<MultiSwitchDoorLightEffectManager>().sprites =
        eng::services().assets.Sprites("multiSwitchDoorLightEffect.sprites");
  });
}
