#pragma once
// Record of colour doors; the kind's own behaviour comes with its own unit.
#include <cstdint>

#include "engine/color.hpp"
#include "engine/json.hpp"
#include "world/kinds/shown_image.hpp"
#include "world/manager_base.hpp"

class MultiSwitchDoorManager final : public eng::ComponentOf<MultiSwitchDoorManager, ManagerBase> {
 public:
  // Written by the switches: every door sees every colour.
  bool buttonRedFlag = false;
  bool buttonBlueFlag = false;
  bool buttonGreenFlag = false;
  // The flags as the door's previous step left them: a light flashes on an off-to-on edge.
  bool preButtonRedFlag = false;
  bool preButtonBlueFlag = false;
  bool preButtonGreenFlag = false;
  bool openMultiSwitchDoorFlag = false;
  bool preOpenMultiSwitchDoorFlag = false;
  // One-unit moves a frame, opening or closing.
  int32_t doorSpeed = 1;
  eng::Color colorRed{255, 152, 145, 255};
  eng::Color colorBlue{190, 238, 255, 255};
  eng::Color colorGreen{100, 255, 69, 255};

  // How far it has opened shows in HITSPACE_UP: 16 shut, -16 open.
  void DumpState(eng::JsonWriter& json) const {
    json.Field("buttonRedFlag", buttonRedFlag);
    json.Field("buttonBlueFlag", buttonBlueFlag);
    json.Field("buttonGreenFlag", buttonGreenFlag);
    json.Field("openMultiSwitchDoorFlag", openMultiSwitchDoorFlag);
    json.Field("image", ShownImage(*this));
  }
};
