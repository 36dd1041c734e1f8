#pragma once
// The coloured flash on a door when one of its colours comes on; it rides with the door and
// goes at the end of its images.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "world/kinds/multi_switch_door_manager.hpp"

namespace eng {
class Templates;
}

class MultiSwitchDoorLightEffectManager final : public eng::ComponentOf<MultiSwitchDoorLightEffectManager> {
 public:
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  eng::Handle<MultiSwitchDoorManager> multiSwitchDoorManagerRoot;
  // Offset from the door's position.
  float adjustX = 0.0f;
  float adjustY = 0.0f;
  // Frames an image.
  int32_t animSpeed = 2;
  int32_t spriteNum = 0;
  int32_t count = 0;

  void Awake() override { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }
  void Update() override;
};

// The light's template, from "multiSwitchDoorLightEffect.sprites".
void DefineMultiSwitchDoorTemplates(eng::Templates& templates);
