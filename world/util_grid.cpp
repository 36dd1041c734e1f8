// Conversion to cells, the update families, and unit moves.
#include "world/util_cells.hpp"

namespace {
// Writes object IDs into the layer grids, clears the cells objects leave, and moves objects by one
// unit. Directions are -1 left, 0 down, 1 right and 2 up. The update calls reduce a box or one
// side of it to the shared scratch rectangle, which is then filled on each flagged layer. Edge
// updates work from the current position, so they have to run before MoveMB changes it.
float Opposite(float dir) {
  if (dir == -1.0f) return 1.0f;
  if (dir == 1.0f) return -1.0f;
  if (dir == 0.0f) return 2.0f;
  if (dir == 2.0f) return 0.0f;
  return dir;
}
}  // namespace

// A type without a layer gives 0, on which the callers here return without touching grid or
// object.
Util::LayerSet Util::LayerOfType(ManagerBase::TYPE type) {
  using T = ManagerBase::TYPE;
  switch (type) {
    case T::BLOCK: case T::MULTI_SWITCH_DOOR: case T::DIR_LEFT_FLOOR: case T::DIR_RIGHT_FLOOR:
    case T::LASER_LITTLE_BATTERY: case T::LASER_BIG_BATTERY: case T::COLLAPSE_FLOOR:
    case T::LANDING_FLOOR: case T::TRANSFORM_BOX: case T::TRANSFORM_BOX_MOVE:
    case T::HOLY_SWORD_PEDESTAL:
      return LAYER_FIX;
    case T::BOX: case T::PUNCHING_BOX: case T::PUNCHING_BOX_PUNCH: case T::PUNCHING_BOX_SUB:
    case T::PUNCHING_BOX_GO: case T::PUNCHING_BOX_BACK: case T::KEY_BOX: case T::DYNAMITE_SWITCH:
    case T::DYNAMITE:
      return LAYER_OBJECT;
    case T::TRAP:
      return LAYER_TRAP;
    case T::MULTI_SWITCH: case T::ATTENTION_V_MOVE: case T::HOLY_SWORD: case T::TREASURE_BOX:
    case T::GOAL:
      return LAYER_BOBJ;
    case T::FLOAT_FLOOR:
      return LAYER_BFLOOR;
    case T::PLAYER:
      return LAYER_PLAYER;
    default:
      return 0;
  }
}

// A rectangle partly outside the grid is clipped, one wholly outside writes nothing. An updateNum
// of 0 empties the cells.
void Util::UpdateMapPassRange(float ulxf, float ulyf, float drxf, float dryf, int32_t updateNum, LayerSet layers) {
  if (!AdjustParameterRange(ulxf, ulyf, drxf, dryf)) return;
  for (int i = 0; i < LAYER_NUM; ++i)
    if (layers & (1 << i)) gm->MapPassOfLayer(i)->FillRect(uly, ulx, dry, drx, updateNum);
}

// An updateNum of -1 stands for the object's own ID.
void Util::UpdateMapPassMB(ManagerBase* mb, int32_t updateNum, LayerSet layers) {
  float a, b, c, d;
  SetParameterMB(mb, a, b, c, d);
  UpdateMapPassRange(a, b, c, d, updateNum == -1 ? mb->ID : updateNum, layers);
}

void Util::UpdateMapPassMBdirInnerClear(ManagerBase* mb, float dir, LayerSet layers) {
  float a, b, c, d;
  SetDirParameterInner(mb, dir, a, b, c, d);
  UpdateMapPassRange(a, b, c, d, 0, layers);
}

void Util::UpdateMapPassMBdir(ManagerBase* mb, float dir, LayerSet layers) {
  float a, b, c, d;
  SetDirParameter(mb, dir, a, b, c, d);
  UpdateMapPassRange(a, b, c, d, mb->ID, layers);
}

bool Util::UpdateMapPassMBdirMove(ManagerBase* mb, float dir, bool isCheck, LayerSet layers) {
  if (isCheck) {
    // Float floors block only a move down, so objects can pass them sideways and from below.
    const LayerSet way = dir == 0.0f ? (LAYER_FIX | LAYER_OBJECT | LAYER_BFLOOR | LAYER_PLAYER)
                                     : (LAYER_FIX | LAYER_OBJECT | LAYER_PLAYER);
    if (CheckHitMBdir(mb, dir, way, -1)) return false;
  }
  // Both strips come from the old position. With x 100 and 16 units to each side, a step right
  // clears column 84 and writes 116, which fits the new span 85 to 116. Moving first would clear
  // 85 and write 117.
  UpdateMapPassMBdirInnerClear(mb, Opposite(dir), layers);
  UpdateMapPassMBdir(mb, dir, layers);
  MoveMB(mb, dir);
  return true;
}

bool Util::UpdateMapPassMBdirMove(ManagerBase* mb, float dir, bool isCheck) {
  const LayerSet layer = LayerOfType(mb->type);
  if (layer == 0) return false;
  return UpdateMapPassMBdirMove(mb, dir, isCheck, layer);
}

// Call this after the object has moved, with the position it had before.
void Util::UpdateMapPass(ManagerBase* mb, float oldX, float oldY) {
  const LayerSet layer = LayerOfType(mb->type);
  if (layer == 0) return;
  // The clear comes first because the old and new boxes may overlap, and clearing last would erase
  // cells just written.
  UpdateMapPassRange(oldX - mb->HITSPACE_LEFT, oldY + mb->HITSPACE_UP, oldX + mb->HITSPACE_RIGHT - 1.0f,
                     oldY - mb->HITSPACE_DOWN + 1.0f, 0, layer);
  UpdateMapPassMB(mb, -1, layer);
}

void Util::MoveMB(ManagerBase* mb, float dir) {
  float dx = 0.0f, dy = 0.0f;
  if (dir == -1.0f) dx = -1.0f;
  else if (dir == 0.0f) dy = -1.0f;
  else if (dir == 1.0f) dx = 1.0f;
  else if (dir == 2.0f) dy = 1.0f;
  mb->SetPosition(mb->posX() + dx, mb->posY() + dy, 0.0f);
}

// Changes only the position. The grids keep the old cells until the caller updates them, for
// instance through UpdateMapPass.
bool Util::CheckAndMoveMB(ManagerBase* mb, float dir, int32_t ownID) {
  const bool blocked = dir == 0.0f ? CheckHitMBdir_FixObjectBFloorPlayer(mb, dir, ownID)
                                   : CheckHitMBdir_FixObjectPlayer(mb, dir, ownID);
  if (blocked) return false;
  MoveMB(mb, dir);
  return true;
}

float Util::DirX(float dir) {
  if (dir == -1.0f) return -1.0f;
  if (dir == 0.0f || dir == 2.0f) return 0.0f;
  if (dir == 1.0f) return 1.0f;
  return dir;
}

float Util::DirY(float dir) {
  if (dir == -1.0f || dir == 1.0f) return 0.0f;
  if (dir == 0.0f) return -1.0f;
  if (dir == 2.0f) return 1.0f;
  return dir;
}
