// Yes-or-no tests, ID lists and the objects behind the IDs.
#include <algorithm>

#include "world/util_cells.hpp"

namespace {
using Cell = MapPassGrid::Cell;

using utilcells::LayerGrids;

// Answers whether cells are occupied, by which IDs, and by which objects. A query first turns its
// floats into the shared scratch rectangle or point, clipping or rejecting what lies outside the
// grid, and only then reads the flagged layers. The next query or update overwrites that scratch
// state, so nothing may rely on it across calls. A cell counts when it holds neither 0 nor ownID.
// ID lists keep the order of the scan, and the object lists built from them through ObjectForID
// keep it too.
bool Occupied(int32_t v, int32_t ownID) { return v != 0 && v != ownID; }

// The scratch rectangle in scan order: rows from the top, columns from the left, layers in
// order within a cell. Tile pointers are looked up once per band of rows.
template <class Visit>
void ForEachCellInOrder(const LayerGrids& grids, Visit&& visit) {
  // The part of the current band of rows that lies in one tile column. Its pointers start at the
  // band's first row and the segment's first column.
  struct Segment {
    int32_t length;
    int layers;  // non-blank layers only: blank tiles hold nothing but 0
    const Cell* cells[Util::LAYER_NUM];
  };
  // The extra two cover partly used tiles at both ends. If tiles were 16 wide, the 18 columns 15
  // to 32 would touch three of them, and 18 / 16 + 2 is 3.
  constexpr int MAX_SEGMENTS = GameManager::MAP_HIT_WIDTH_END / MapPassGrid::TILE_SIZE + 2;
  Segment segments[MAX_SEGMENTS];
  for (int32_t r = Util::uly; r <= Util::dry;) {
    const int32_t rowEnd = std::min<int32_t>(MapPassGrid::TileEnd(r), Util::dry);
    int n = 0;
    for (int32_t c = Util::ulx; c <= Util::drx && n < MAX_SEGMENTS; ++n) {
      const int32_t end = std::min<int32_t>(MapPassGrid::TileEnd(c), Util::drx);
      Segment& s = segments[n];
      s.length = end - c + 1;
      s.layers = 0;
      for (int i = 0; i < grids.count; ++i) {
        const Cell* tile = grids.grid[i]->TileAt(r, c);
        if (!MapPassGrid::IsBlank(tile)) s.cells[s.layers++] = tile + MapPassGrid::Offset(r, c);
      }
      c = end + 1;
    }
    // Each row is finished across all segments before the next one starts. Going tile by tile
    // would be simpler but would change the order in which IDs are found.
    for (int32_t k = r; k <= rowEnd; ++k) {
      // Cells one row apart in a tile lie TILE_SIZE apart in memory.
      const int32_t down = (k - r) * MapPassGrid::TILE_SIZE;
      for (int s = 0; s < n; ++s) {
        const Segment& seg = segments[s];
        if (seg.layers == 1) {
          for (int32_t j = 0; j < seg.length; ++j) visit(seg.cells[0][down + j]);
        } else if (seg.layers > 1) {
          // Layers form the inner loop so that one cell's layers are visited together, before the
          // next column.
          for (int32_t j = 0; j < seg.length; ++j)
            for (int i = 0; i < seg.layers; ++i) visit(seg.cells[i][down + j]);
        }
      }
    }
    r = rowEnd + 1;
  }
}
}  // namespace

// x is the column and y the row, both already inside the grid: nothing is checked here, so
// AdjustParameterPoint has to succeed first.
inline bool Util::CheckHit(int32_t x, int32_t y, LayerSet layers, int32_t ownID) {
  // Unrolled: this runs for every point test, several times a frame per object. Every flagged
  // layer is read, without an early exit: the reads overlap, and whether a point is occupied is
  // too random to predict, while the layer set of one caller is always the same.
  const int tile = gm->mapPassFix->TileIndex(y, x);
  const int offset = MapPassGrid::Offset(y, x);
  auto hit = [&](LayerSet layer, const MapPassGrid* grid) {
    return (layers & layer) != 0 && Occupied(grid->GetAt(tile, offset), ownID);
  };
  // The bitwise | matters: || would stop at the first hit and bring back the branches.
  return hit(LAYER_FIX, gm->mapPassFix) | hit(LAYER_OBJECT, gm->mapPassObject) | hit(LAYER_TRAP, gm->mapPassTrap) |
         hit(LAYER_BOBJ, gm->mapPassBObj) | hit(LAYER_BFLOOR, gm->mapPassBFloor) |
         hit(LAYER_PLAYER, gm->mapPassPlayer);
}

bool Util::CheckHitRange(float ulxf, float ulyf, float drxf, float dryf, LayerSet layers, int32_t ownID) {
  // Must run before the scan, which takes its bounds from the scratch rectangle set here. A range
  // wholly outside the grid counts as free.
  if (!AdjustParameterRange(ulxf, ulyf, drxf, dryf)) return false;
  return utilcells::AnyInRange(LayerGrids(layers), ownID);
}

bool Util::CheckHitPoint(float xf, float yf, LayerSet layers, int32_t ownID) {
  if (!AdjustParameterPoint(xf, yf)) return false;
  return CheckHit(px, py, layers, ownID);
}

bool Util::CheckHitMB(ManagerBase* mb, LayerSet layers, int32_t ownID) {
  float a, b, c, d;
  SetParameterMB(mb, a, b, c, d);
  return CheckHitRange(a, b, c, d, layers, ownID);
}

// Looks at four cells only. Something 10 units wide in the middle of a 32 unit side lies between
// the corners and is not seen; CheckHitRange covers the whole area.
bool Util::CheckHitFourCorners(float pulx, float puly, float pdrx, float pdry, LayerSet layers, int32_t ownID) {
  // All four are asked, as the scratch point ends on the last corner.
  const bool a = CheckHitPoint(pulx, puly, layers, ownID);
  const bool b = CheckHitPoint(pdrx, puly, layers, ownID);
  const bool c = CheckHitPoint(pulx, pdry, layers, ownID);
  const bool d = CheckHitPoint(pdrx, pdry, layers, ownID);
  return a || b || c || d;
}

bool Util::CheckHitMBFourCorners(ManagerBase* mb, LayerSet layers, int32_t ownID) {
  float a, b, c, d;
  SetParameterMB(mb, a, b, c, d);
  return CheckHitFourCorners(a, b, c, d, layers, ownID);
}

// Reads the box's own last row or column on that side, where the object's own ID may stand, so
// pass that ID as ownID to leave it out.
bool Util::CheckHitMBdirInner(ManagerBase* mb, float dir, LayerSet layers, int32_t ownID) {
  float a, b, c, d;
  SetDirParameterInner(mb, dir, a, b, c, d);
  return CheckHitRange(a, b, c, d, layers, ownID);
}

// Reads the strip just beyond the side. A dir that is none of the four directions leaves the whole
// box as the range.
bool Util::CheckHitMBdir(ManagerBase* mb, float dir, LayerSet layers, int32_t ownID) {
  float a, b, c, d;
  SetDirParameter(mb, dir, a, b, c, d);
  return CheckHitRange(a, b, c, d, layers, ownID);
}

// Reads only the lowest flagged layer and returns its cell even when that is 0; further flagged
// layers are not consulted.
int32_t Util::GetHitPointID(float xf, float yf, LayerSet layer) {
  if (!AdjustParameterPoint(xf, yf)) return 0;
  for (int i = 0; i < LAYER_NUM; ++i)
    if (layer & (1 << i)) return gm->MapPassOfLayer(i)->Get(py, px);
  return 0;
}

Util::IDList Util::GetHitRangeIDList(float ulxf, float ulyf, float drxf, float dryf, LayerSet layers, int32_t ownID) {
  IDList ids;
  if (!AdjustParameterRange(ulxf, ulyf, drxf, dryf)) return ids;
  // Starting at 0 is harmless, since empty cells are already rejected by Occupied.
  int32_t last = 0;  // runs of one ID are the common case
  ForEachCellInOrder(LayerGrids(layers), [&](int32_t v) {
    if (!Occupied(v, ownID) || v == last) return;
    // Cells 300, 300, 0, 301, 300 give the list 300, 301: the second 300 is stopped by last, the
    // final one by this search.
    if (std::find(ids.begin(), ids.end(), v) == ids.end()) ids.push_back(v);
    last = v;
  });
  return ids;
}

Util::IDList Util::GetHitMBIDList(ManagerBase* mb, LayerSet layers, int32_t ownID) {
  float a, b, c, d;
  SetParameterMB(mb, a, b, c, d);
  return GetHitRangeIDList(a, b, c, d, layers, ownID);
}

Util::IDList Util::GetHitMBdirIDList(ManagerBase* mb, float dir, LayerSet layers, int32_t ownID) {
  float a, b, c, d;
  SetDirParameter(mb, dir, a, b, c, d);
  return GetHitRangeIDList(a, b, c, d, layers, ownID);
}

namespace {
template <class Array>
ManagerBase* Slot(const Array& array, int32_t slot) {
  // IDs come from grid cells, so a slot past the end of its array gives null, as does an empty
  // slot.
  if (slot < 0 || slot >= static_cast<int32_t>(array.size())) return nullptr;
  return array[static_cast<size_t>(slot)];
}
}  // namespace

ManagerBase* Util::ObjectForID(int32_t id) {
  // The goal and the player are single objects, so any ID in their ranges gives the same pointer.
  // They are tested ahead of the switch, which has no case for them.
  if (id >= GameManager::GOAL_ID_BASE && id < GameManager::GOAL_ID_BASE + 100) return gm->goalManager;
  if (id >= 9900 && id <= GameManager::PLAYER_ID_BASE) return gm->playerManager;
  // Division truncates toward zero, so without this line -50 / 100 would be 0 and select the
  // blocks.
  if (id <= 0) return nullptr;
  // The hundreds pick the manager: blocks own three hundreds, boxes two, the other kinds one each.
  // ID 457 gives 4, so it is looked up among the boxes at 457 - BOX_ID_BASE. Moving an ID base to
  // another hundred means changing its case as well.
  switch (id / 100) {
    case 0: case 1: case 2: return Slot(gm->blockManager, id - GameManager::BLOCK_ID_BASE);
    case 3: case 4: return Slot(gm->boxManager, id - GameManager::BOX_ID_BASE);
    case 5: return Slot(gm->trapManager, id - GameManager::TRAP_ID_BASE);
    case 6: return Slot(gm->floatFloorManager, id - GameManager::FLOAT_FLOOR_ID_BASE);
    case 7: return Slot(gm->multiSwitchManager, id - GameManager::MULTI_SWITCH_ID_BASE);
    case 8: return Slot(gm->multiSwitchDoorManager, id - GameManager::MULTI_SWITCH_DOOR_ID_BASE);
    case 9: return Slot(gm->dirLeftFloorManager, id - GameManager::DIR_LEFT_FLOOR_ID_BASE);
    case 10: return Slot(gm->dirRightFloorManager, id - GameManager::DIR_RIGHT_FLOOR_ID_BASE);
    case 11: return Slot(gm->laserLittleBatteryManager, id - GameManager::LASER_LITTLE_BATTERY_ID_BASE);
    case 12: return Slot(gm->laserBigBatteryManager, id - GameManager::LASER_BIG_BATTERY_ID_BASE);
    case 13: return Slot(gm->stageItemManager, id - GameManager::STAGE_ITEM_ID_BASE);
    case 14: return Slot(gm->punchingBoxManager, id - GameManager::PUNCHING_BOX_ID_BASE);
    case 15: return Slot(gm->collapseFloorManager, id - GameManager::COLLAPSE_FLOOR_ID_BASE);
    case 16: return Slot(gm->landingFloorManager, id - GameManager::LANDING_FLOOR_ID_BASE);
    case 17: return Slot(gm->keyBoxManager, id - GameManager::KEY_BOX_ID_BASE);
    case 18: return Slot(gm->transformBoxManager, id - GameManager::TRANSFORM_BOX_ID_BASE);
    case 19: return Slot(gm->dynamiteSwitchManager, id - GameManager::DYNAMITE_SWITCH_ID_BASE);
    case 20: return Slot(gm->dynamiteManager, id - GameManager::DYNAMITE_ID_BASE);
    case 21: return Slot(gm->attentionVmoveManager, id - GameManager::ATTENTION_V_MOVE_ID_BASE);
    case 22: return Slot(gm->holySwordManager, id - GameManager::HOLY_SWORD_ID_BASE);
    case 23: return Slot(gm->holySwordPedestalManager, id - GameManager::HOLY_SWORD_PEDESTAL_ID_BASE);
    case 24: return Slot(gm->treasureBoxManager, id - GameManager::TREASURE_BOX_ID_BASE);
    default: return nullptr;
  }
}

// Keeps the order of the IDs, but the result can be shorter than the list passed in.
Util::ObjectList Util::GetObjectListForIDlist(const IDList& IDlist) {
  ObjectList objects;
  objects.reserve(IDlist.size());
  // An ID whose slot is empty (cells left behind by a caller) hands out nothing.
  for (int32_t id : IDlist)
    if (ManagerBase* mb = ObjectForID(id)) objects.push_back(mb);
  return objects;
}

// Scans the point as a one-cell rectangle. Unlike GetHitPointID it goes through all flagged
// layers, skips ownID, and passes over IDs that have no object.
ManagerBase* Util::GetHitPointObject(float xf, float yf, LayerSet layers, int32_t ownID) {
  const ObjectList objects = GetHitRangeObjectList(xf, yf, xf, yf, layers, ownID);
  return objects.empty() ? nullptr : objects.front();
}

Util::ObjectList Util::GetHitRangeObjectList(float ulxf, float ulyf, float drxf, float dryf, LayerSet layers,
                                             int32_t ownID) {
  return GetObjectListForIDlist(GetHitRangeIDList(ulxf, ulyf, drxf, dryf, layers, ownID));
}

Util::ObjectList Util::GetHitMBObjectList(ManagerBase* mb, LayerSet layers, int32_t ownID) {
  return GetObjectListForIDlist(GetHitMBIDList(mb, layers, ownID));
}

// The objects come in scan order, top row first and left to right, not in push order; SortListDir
// arranges them for that.
Util::ObjectList Util::GetHitMBdirObjectList(ManagerBase* mb, float dir, LayerSet layers, int32_t ownID) {
  return GetObjectListForIDlist(GetHitMBdirIDList(mb, dir, layers, ownID));
}
