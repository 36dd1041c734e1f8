#pragma once
// The conversion from world units to cells and the rectangle scan, shared by the update and
// query files of Util. Inline so that a query or an update makes no call per conversion: they
// run several times a frame for every moving object, and each touches only a few cells.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "world/game_manager.hpp"
#include "world/util.hpp"

// floor and ceil without the library call (the default target has no rounding instruction).
// Exact for every float within 2^30 cells; beyond that, and for NaN, a cell 2^30 away: outside
// every grid, so a rectangle reaching that far is clipped, and the offsets cannot overflow.
namespace utilcells {
constexpr float FAR = 1073741824.0f;
constexpr int32_t FAR_CELL = 1 << 30;
}  // namespace utilcells

inline int32_t Util::CellX(float x) {
  if (!(std::fabs(x) < utilcells::FAR)) return x > 0.0f ? utilcells::FAR_CELL : -utilcells::FAR_CELL;
  const int32_t t = static_cast<int32_t>(x);
  return x < static_cast<float>(t) ? t - 1 : t;
}

inline int32_t Util::CellY(float y) {
  if (!(std::fabs(y) < utilcells::FAR)) return y > 0.0f ? -utilcells::FAR_CELL : utilcells::FAR_CELL;
  const int32_t t = static_cast<int32_t>(y);
  return y > static_cast<float>(t) ? -t - 1 : -t;
}

inline bool Util::AdjustParameterRange(float ulxf, float ulyf, float drxf, float dryf) {
  ulx = CellX(ulxf);
  uly = CellY(ulyf);
  drx = CellX(drxf);
  dry = CellY(dryf);
  if (!gm->stageEnd) {
    ulx += NORMAL_OFFSET_X;
    drx += NORMAL_OFFSET_X;
    uly += NORMAL_OFFSET_Y;
    dry += NORMAL_OFFSET_Y;
  }
  const int32_t w = gm->mapPassFix->columns();
  const int32_t h = gm->mapPassFix->rows();
  if (drx < 0 || dry < 0 || ulx > w - 1 || uly > h - 1) return false;
  if (ulx < 0) ulx = 0;
  if (uly < 0) uly = 0;
  if (drx >= w) drx = w - 1;
  if (dry >= h) dry = h - 1;
  return true;
}

inline bool Util::AdjustParameterPoint(float pxf, float pyf) {
  const bool normal = !gm->stageEnd;
  const int32_t x = CellX(pxf) + (normal ? NORMAL_OFFSET_X : 0);
  const int32_t y = CellY(pyf) + (normal ? NORMAL_OFFSET_Y : 0);
  px = x;
  py = y;
  const MapPassGrid* grid = gm->mapPassFix;  // all six share one size
  // One unsigned compare a side: a negative cell wraps above every size.
  return static_cast<uint32_t>(x) < static_cast<uint32_t>(grid->columns()) &&
         static_cast<uint32_t>(y) < static_cast<uint32_t>(grid->rows());
}

inline void Util::SetParameterMB(const ManagerBase* mb, float& ulxf, float& ulyf, float& drxf, float& dryf) {
  const float x = mb->posX();
  const float y = mb->posY();
  ulxf = x - mb->HITSPACE_LEFT;
  ulyf = y + mb->HITSPACE_UP;
  drxf = x + mb->HITSPACE_RIGHT - 1.0f;
  dryf = y - mb->HITSPACE_DOWN + 1.0f;
}

// The outer strip is the row or column just beyond the side, the inner edge the box's own
// last one on that side; both from the side's coordinate, with the same float steps.
inline void Util::SetSideParameter(const ManagerBase* mb, float dir, bool outer, float& ulxf, float& ulyf,
                                   float& drxf, float& dryf) {
  const float x = mb->posX();
  const float y = mb->posY();
  SetParameterMB(mb, ulxf, ulyf, drxf, dryf);
  if (dir == -1.0f) {
    const float side = x - mb->HITSPACE_LEFT;
    ulxf = drxf = outer ? side - 1.0f : side;
  } else if (dir == 0.0f) {
    const float side = y - mb->HITSPACE_DOWN;
    ulyf = dryf = outer ? side : side + 1.0f;
  } else if (dir == 1.0f) {
    const float side = x + mb->HITSPACE_RIGHT;
    ulxf = drxf = outer ? side : side - 1.0f;
  } else if (dir == 2.0f) {
    const float side = y + mb->HITSPACE_UP;
    ulyf = dryf = outer ? side + 1.0f : side;
  }
}

inline void Util::SetDirParameter(const ManagerBase* mb, float dir, float& ulxf, float& ulyf, float& drxf,
                                  float& dryf) {
  SetSideParameter(mb, dir, true, ulxf, ulyf, drxf, dryf);
}

inline void Util::SetDirParameterInner(const ManagerBase* mb, float dir, float& ulxf, float& ulyf, float& drxf,
                                       float& dryf) {
  SetSideParameter(mb, dir, false, ulxf, ulyf, drxf, dryf);
}

namespace utilcells {

// The flagged grids in layer order.
struct LayerGrids {
  const MapPassGrid* grid[Util::LAYER_NUM];
  int count = 0;
  explicit LayerGrids(Util::LayerSet layers) {
    for (int i = 0; i < Util::LAYER_NUM; ++i)
      if (layers & (1 << i)) grid[count++] = Util::gm->MapPassOfLayer(i);
  }
};

// Any cell of the scratch rectangle holding neither 0 nor ownID on the flagged layers. The
// order of the reads does not change a yes-or-no answer, so the scan goes tile by tile, each
// layer's tile looked up once, and skips the tiles never written.
inline bool AnyInRange(const LayerGrids& grids, int32_t ownID) {
  if (grids.count == 0) return false;
  const MapPassGrid& shape = *grids.grid[0];  // all six share one size and tiling
  // Cells are 16 bits: an ownID beyond them matches no cell, as 0 adds nothing to the test.
  const MapPassGrid::Cell own = ownID >= INT16_MIN && ownID <= INT16_MAX ? static_cast<MapPassGrid::Cell>(ownID) : 0;
  for (int32_t r = Util::uly; r <= Util::dry;) {
    const int32_t rowEnd = std::min<int32_t>(MapPassGrid::TileEnd(r), Util::dry);
    const int32_t height = rowEnd - r + 1;
    for (int32_t c = Util::ulx; c <= Util::drx;) {
      const int32_t end = std::min<int32_t>(MapPassGrid::TileEnd(c), Util::drx);
      const int32_t width = end - c + 1;
      const int tile = shape.TileIndex(r, c);
      const int offset = MapPassGrid::Offset(r, c);
      for (int i = 0; i < grids.count; ++i) {
        const MapPassGrid::Cell* cells = grids.grid[i]->TileAtIndex(tile);
        if (MapPassGrid::IsBlank(cells)) continue;
        cells += offset;
        if (width == 1) {
          // A side strip, the test before every unit step sideways.
          for (int32_t k = 0; k < height; ++k)
            {
            const MapPassGrid::Cell v = cells[k * MapPassGrid::TILE_SIZE];
            if (v != 0 && v != own) return true;
          }
          continue;
        }
        for (int32_t k = 0; k < height; ++k, cells += MapPassGrid::TILE_SIZE) {
          // Without an early exit the row compiles to a vector compare.
          bool any = false;
          for (int32_t j = 0; j < width; ++j) any |= (cells[j] != 0) & (cells[j] != own);
          if (any) return true;
        }
      }
      c = end + 1;
    }
    r = rowEnd + 1;
  }
  return false;
}

}  // namespace utilcells
