#pragma once
// Dynamite: lit by a switch, counts down and explodes, setting off the dynamite around it.
#include "world/kinds/dynamite_manager.hpp"

void DynamiteCalc(DynamiteManager& dynamite);

// Dynamite whose durability a punch or dig used up explodes on its next step.
void InduceExplosion(ManagerBase* dynamite);
