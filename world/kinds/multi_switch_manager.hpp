#pragma once
// Record of colour switches; the kind's own behaviour comes with its own unit.
#include "engine/json.hpp"
#include "world/kinds/shown_image.hpp"
#include "world/manager_base.hpp"

class MultiSwitchManager final : public eng::ComponentOf<MultiSwitchManager, ManagerBase> {
 public:
  // Debris of each colour; the builder copies the switch's own into spritesDebrisSet.
  eng::SpriteSet spritesDebrisRed;
  eng::SpriteSet spritesDebrisBlue;
  eng::SpriteSet spritesDebrisGreen;
  // Lit: pressed at least one unit.
  bool buttonOn = false;

  // How far it sinks shows in HITSPACE_DOWN: 16 up, 11 fully pressed.
  void DumpState(eng::JsonWriter& json) const {
    json.Field("buttonOn", buttonOn);
    json.Field("image", ShownImage(*this));
  }
};
