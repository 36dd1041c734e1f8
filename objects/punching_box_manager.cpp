#include "objects/punching_box_manager.hpp"

// The box sits still until it learns to throw.
void PunchingBoxCalc(PunchingBoxManager& /*box*/) {}

void PunchPunchingBox(PlayerManager& /*player*/, ManagerBase* /*box*/) {}
void PunchPunchingBoxSub(PlayerManager& /*player*/, ManagerBase* /*part*/) {}
void CopyArmDurabilityToBox(ManagerBase* /*arm*/) {}
void MarkArmBroken(ManagerBase* /*box*/) {}
void SetPunchingBoxSub(PlayerManager& /*player*/, ManagerBase* /*box*/) {}
