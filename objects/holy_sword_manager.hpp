#pragma once
// The legendary sword: it rests blinking on its pedestal, falls when what carries it is gone,
// sinks through boxes the player made, and stands still while the player holds it.
#include "engine/object.hpp"
#include "engine/world.hpp"
#include "world/kinds/holy_sword_manager.hpp"

// One frame of the sword: its fall, then its blink.
void HolySwordCalc(HolySwordManager& sword);

// Gives the sword its step on the frame loop; it is not part of the stage's ordered step.
class HolySwordStep final : public eng::ComponentOf<HolySwordStep> {
 public:
  void Update() override {
    if (auto* sword = gameObject().GetComponent<HolySwordManager>()) HolySwordCalc(*sword);
  }
};

// The sword's template with its step. Defines nothing twice.
void DefineHolySwordTemplates(eng::Templates& templates);
