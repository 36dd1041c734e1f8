#pragma once
// What a player's hit does to kinds whose own units are not in yet. Each does nothing (or
// the least that keeps the hit consistent) until its kind's unit fills it in.
#include "world/manager_base.hpp"

class PlayerManager;

namespace player_kind_hooks {

// A punch on a punching box: sets it throwing unless it already is (punchAction).
void PunchPunchingBox(PlayerManager& player, ManagerBase* box);
// A punch on a loose punching-box part: flash and colour (fixColorCount).
void PunchPunchingBoxSub(PlayerManager& player, ManagerBase* part);
// After digging an arm: the box keeps the arm's durability.
void CopyArmDurabilityToBox(ManagerBase* arm);
// An arm used up: its box remembers that the arm was broken (breakPunchingBoxManager).
void MarkArmBroken(ManagerBase* box);
// A punching box used up: breaks it and leaves its loose part.
void SetPunchingBoxSub(PlayerManager& player, ManagerBase* box);
// The transform box an arm belongs to; a root is its own. Null when unknown.
ManagerBase* TransformRootOf(ManagerBase* mb);
// A punch on a transform box or its arm (transformBoxAction, notChange).
void PunchTransformBox(PlayerManager& player, ManagerBase* mb, ManagerBase* root);
// Resets the colour timer of a transform box part (notChange is left alone).
void ResetTransformPart(ManagerBase* part);
// A first or second punch knocks a small laser battery away.
void KnockLaserLittleBattery(ManagerBase* battery, bool turn);
// A big battery breaking takes its charge effect with it.
void DestroyLaserBigChargeEffect(ManagerBase* battery);
// Dynamite used up explodes on its next step (inducedExplosion).
void InduceExplosion(ManagerBase* dynamite);
// The first punch on a treasure box opens it (openFlag).
void PunchTreasureBox(PlayerManager& player, ManagerBase* box);

}  // namespace player_kind_hooks
