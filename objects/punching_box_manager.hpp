#pragma once
// Punching boxes: a punch sets them throwing an arm that grows and shrinks one unit a step.
#include "world/kinds/player_manager.hpp"
#include "world/kinds/punching_box_manager.hpp"

// The box's frame in the stage's ordered step: its punch, then its fall. Arms do nothing of
// their own; their box moves them.
void PunchingBoxCalc(PunchingBoxManager& box);

// What the player's attacks do to the kind.
// A punch on a punching box: sets it throwing unless it already is.
void PunchPunchingBox(PlayerManager& player, ManagerBase* box);
// A punch on a loose punching-box part: flash and colour.
void PunchPunchingBoxSub(PlayerManager& player, ManagerBase* part);
// After digging an arm: the box keeps the arm's durability.
void CopyArmDurabilityToBox(ManagerBase* arm);
// An arm used up: its box remembers that the arm was broken.
void MarkArmBroken(ManagerBase* box);
// A punching box used up: breaks it and leaves its loose part.
void SetPunchingBoxSub(PlayerManager& player, ManagerBase* box);
