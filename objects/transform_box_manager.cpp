#include "objects/transform_box_manager.hpp"

// The box stays folded until it learns to turn.
void TransformBoxCalc(TransformBoxManager& /*box*/) {}

ManagerBase* TransformRootOf(ManagerBase* mb) {
  return mb != nullptr && mb->type == ManagerBase::TYPE::TRANSFORM_BOX ? mb : nullptr;
}
void PunchTransformBox(PlayerManager& /*player*/, ManagerBase* /*mb*/, ManagerBase* /*root*/) {}
void ResetTransformPart(ManagerBase* part) { part->count = 0; }
