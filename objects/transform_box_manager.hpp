#pragma once
// Transform boxes: a punch sets them turning and extending their four arms.
#include "world/kinds/player_manager.hpp"
#include "world/kinds/transform_box_manager.hpp"

void TransformBoxCalc(TransformBoxManager& box);

// The transform box an arm belongs to; a root is its own. Null when unknown.
ManagerBase* TransformRootOf(ManagerBase* mb);
// A punch on a transform box or its arm.
void PunchTransformBox(PlayerManager& player, ManagerBase* mb, ManagerBase* root);
// Resets the colour timer of a transform box part.
void ResetTransformPart(ManagerBase* part);
