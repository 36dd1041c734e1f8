/*
 * Manages the tile storage behind an occupancy grid. Two parallel vectors share one index: one
 * owns the made tiles, the other holds the pointer that reads go through, which is either the made
 * tile or the shared zero tile. Whatever changes one has to change the other.
 */
#include "world/map_pass_grid.hpp"

#include <algorithm>
#include <cstring>

const MapPassGrid::Cell MapPassGrid::ZERO_TILE[MapPassGrid::TILE_CELLS] = {};

// Sizes are rounded up to whole tiles: 100 columns need (100 + 63) >> 6 = 2.
MapPassGrid::MapPassGrid(int rows, int columns) : rows_(rows), columns_(columns) {
  tileColumns_ = (columns + TILE_MASK) >> TILE_SHIFT;
  const int tileRows = (rows + TILE_MASK) >> TILE_SHIFT;
  const size_t count = static_cast<size_t>(tileColumns_) * static_cast<size_t>(tileRows);
  tiles_.assign(count, ZeroTile());
  owned_.resize(count);
}

MapPassGrid::MapPassGrid(const MapPassGrid& other) { CopyFrom(other); }

MapPassGrid& MapPassGrid::operator=(const MapPassGrid& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

// The read pointers cannot be copied, as they would point into the other grid's tiles. Made tiles
// are duplicated; blank ones stay on the shared tile.
void MapPassGrid::CopyFrom(const MapPassGrid& other) {
  rows_ = other.rows_;
  columns_ = other.columns_;
  tileColumns_ = other.tileColumns_;
  tiles_.assign(other.tiles_.size(), ZeroTile());
  owned_.clear();
  owned_.resize(other.owned_.size());
  for (size_t i = 0; i < other.owned_.size(); ++i) {
    if (!other.owned_[i]) continue;
    owned_[i] = std::make_unique<Cell[]>(TILE_CELLS);
    std::memcpy(owned_[i].get(), other.owned_[i].get(), sizeof(Cell) * TILE_CELLS);
    tiles_[i] = owned_[i].get();
  }
}

MapPassGrid::Cell* MapPassGrid::MakeTile(int tileIndex) {
  auto& tile = owned_[static_cast<size_t>(tileIndex)];
  tile = std::make_unique<Cell[]>(TILE_CELLS);  // value-initialised: all 0
  tiles_[static_cast<size_t>(tileIndex)] = tile.get();
  return tile.get();
}

void MapPassGrid::Clear() {
  std::fill(tiles_.begin(), tiles_.end(), ZeroTile());
  for (auto& t : owned_) t.reset();
}

// Counts made tiles and both vectors' capacity, not the shared zero tile.
size_t MapPassGrid::BytesAllocated() const {
  size_t made = 0;
  for (const auto& t : owned_)
    if (t) ++made;
  return made * sizeof(Cell) * TILE_CELLS + tiles_.capacity() * sizeof(Cell*) +
         owned_.capacity() * sizeof(std::unique_ptr<Cell[]>);
}
