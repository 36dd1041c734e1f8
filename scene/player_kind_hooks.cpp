/*
 * Ten of these twelve calls change nothing, so hits on those kinds have no effect through them;
 * the two with a body look up a transform box root and zero a part's count.
 */
#include "scene/player_kind_hooks.hpp"

#include "world/kinds/player_manager.hpp"

namespace player_kind_hooks {

void PunchPunchingBox(PlayerManager&, ManagerBase*) {}
void PunchPunchingBoxSub(PlayerManager&, ManagerBase*) {}
void CopyArmDurabilityToBox(ManagerBase*) {}
void MarkArmBroken(ManagerBase*) {}
void SetPunchingBoxSub(PlayerManager&, ManagerBase*) {}

ManagerBase* TransformRootOf(ManagerBase* mb) {
  return mb != nullptr && mb->type == ManagerBase::TYPE::TRANSFORM_BOX ? mb : nullptr;
}
void PunchTransformBox(PlayerManager&, ManagerBase*, ManagerBase*) {}
// The part must not be null, as it is used unchecked.
void ResetTransformPart(ManagerBase* part) { part->count = 0; }

void KnockLaserLittleBattery(ManagerBase*, bool) {}
void DestroyLaserBigChargeEffect(ManagerBase*) {}
void InduceExplosion(ManagerBase*) {}
void PunchTreasureBox(PlayerManager&, ManagerBase*) {}

}  // namespace player_kind_hooks
