#pragma once
// Where a beam of either size looks for what stops it: the two edge points of the unit line
// `length` units along its way from its origin.
#include "world/manager_base.hpp"

namespace laser {

struct EdgePoints {
  float x1, y1, x2, y2;
};

inline EdgePoints BeamEdgePoints(const ManagerBase& beam, float length) {
  using MOVE_STATE = ManagerBase::MOVE_STATE;
  const float x = beam.posX();
  const float y = beam.posY();
  switch (beam.moveState) {
    case MOVE_STATE::UP:
      return {x - beam.HITSPACE_LEFT, y + length, x + beam.HITSPACE_RIGHT - 1.0f, y + length};
    case MOVE_STATE::DOWN:
      return {x - beam.HITSPACE_LEFT, y - length + 1.0f, x + beam.HITSPACE_RIGHT - 1.0f, y - length + 1.0f};
    case MOVE_STATE::LEFT:
      return {x - length, y + beam.HITSPACE_UP, x - length, y - beam.HITSPACE_DOWN + 1.0f};
    case MOVE_STATE::RIGHT:
    default:
      return {x + length - 1.0f, y + beam.HITSPACE_UP, x + length - 1.0f, y - beam.HITSPACE_DOWN + 1.0f};
  }
}

// The hit space that is the beam's length.
inline void SetBeamLength(ManagerBase& beam, float length) {
  using MOVE_STATE = ManagerBase::MOVE_STATE;
  switch (beam.moveState) {
    case MOVE_STATE::UP: beam.HITSPACE_UP = length; break;
    case MOVE_STATE::DOWN: beam.HITSPACE_DOWN = length; break;
    case MOVE_STATE::LEFT: beam.HITSPACE_LEFT = length; break;
    case MOVE_STATE::RIGHT: beam.HITSPACE_RIGHT = length; break;
    default: break;
  }
}

}  // namespace laser
