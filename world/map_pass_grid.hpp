#pragma once
// One occupancy layer: a cell per world unit holding an object ID or 0.
// Stored as 64 x 64 tiles of 16-bit cells made on the first non-zero write; every tile not
// yet made reads through one shared all-zero tile, so reads never branch. IDs go up to 9999,
// so 16 bits hold every value the game writes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class MapPassGrid {
 public:
  using Cell = int16_t;
  static constexpr int TILE_SHIFT = 6;
  static constexpr int TILE_SIZE = 1 << TILE_SHIFT;
  static constexpr int TILE_MASK = TILE_SIZE - 1;
  static constexpr int TILE_CELLS = TILE_SIZE * TILE_SIZE;

  MapPassGrid() = default;
  MapPassGrid(int rows, int columns);
  MapPassGrid(const MapPassGrid& other);
  MapPassGrid& operator=(const MapPassGrid& other);
  MapPassGrid(MapPassGrid&&) noexcept = default;
  MapPassGrid& operator=(MapPassGrid&&) noexcept = default;

  int rows() const { return rows_; }
  int columns() const { return columns_; }

  // Row and column must lie inside the grid.
  int32_t Get(int row, int column) const { return TileAt(row, column)[Offset(row, column)]; }
  // Grids of one size share tile indexes: a cell looked up on several layers is located once.
  int TileIndex(int row, int column) const { return (row >> TILE_SHIFT) * tileColumns_ + (column >> TILE_SHIFT); }
  int32_t GetAt(int tileIndex, int offset) const { return tiles_[static_cast<size_t>(tileIndex)][offset]; }
  // Inclusive bounds inside the grid; an empty range writes nothing.
  inline void FillRect(int row0, int column0, int row1, int column1, int32_t value);

  // Tile access for scans: the tile holding a cell, TILE_SIZE cells a row.
  const Cell* TileAt(int row, int column) const { return TileAtIndex(TileIndex(row, column)); }
  const Cell* TileAtIndex(int tileIndex) const { return tiles_[static_cast<size_t>(tileIndex)]; }
  // True while the tile was never written (all 0).
  static bool IsBlank(const Cell* tile) { return tile == ZeroTile(); }
  static int Offset(int row, int column) { return ((row & TILE_MASK) << TILE_SHIFT) | (column & TILE_MASK); }
  // Last row or column of the tile holding this one.
  static int TileEnd(int index) { return index | TILE_MASK; }

  // Back to all 0; the tiles are released.
  void Clear();
  size_t BytesAllocated() const;

 private:
  static const Cell* ZeroTile() { return ZERO_TILE; }
  // The tile to write into, made on first use.
  Cell* WritableTile(int tileIndex) {
    Cell* tile = owned_[static_cast<size_t>(tileIndex)].get();
    return tile != nullptr ? tile : MakeTile(tileIndex);
  }
  Cell* MakeTile(int tileIndex);
  void CopyFrom(const MapPassGrid& other);

  static const Cell ZERO_TILE[TILE_CELLS];

  int rows_ = 0;
  int columns_ = 0;
  int tileColumns_ = 0;
  std::vector<const Cell*> tiles_;               // a made tile or the shared zero tile
  std::vector<std::unique_ptr<Cell[]>> owned_;   // the made tiles, same index
};

// Inline: a unit move writes two one-cell-wide strips, and the call would cost more than them.
void MapPassGrid::FillRect(int row0, int column0, int row1, int column1, int32_t value) {
  // Tile by tile: a tile never written needs no clearing.
  const Cell cell = static_cast<Cell>(value);
  for (int r = row0; r <= row1;) {
    const int rowEnd = std::min(TileEnd(r), row1);
    const int height = rowEnd - r + 1;
    for (int c = column0; c <= column1;) {
      const int end = std::min(TileEnd(c), column1);
      const int ti = TileIndex(r, c);
      if (cell != 0 || !IsBlank(tiles_[static_cast<size_t>(ti)])) {
        Cell* p = WritableTile(ti) + Offset(r, c);
        const int width = end - c + 1;
        if (width == 1) {
          for (int k = 0; k < height; ++k) p[k * TILE_SIZE] = cell;
        } else {
          for (int k = 0; k < height; ++k, p += TILE_SIZE) std::fill(p, p + width, cell);
        }
      }
      c = end + 1;
    }
    r = rowEnd + 1;
  }
}
