#pragma once
// The plain form of the occupancy grids, kept only to measure the game's grids against:
// six flat int32 arrays of the full size, with the same conversion, clipping and scan order.
// Compiled on its own, as the game's grid code is, so both pay one call per operation.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace worldbench {

struct RefBox {
  float x, y;
  float l = 16.0f, r = 16.0f, u = 16.0f, d = 16.0f;
  int32_t id = 0;
};

class ReferenceGrids {
 public:
  ReferenceGrids(int rows, int columns, bool finalStage)
      : rows_(rows), columns_(columns), offsetX_(finalStage ? 0 : 320), offsetY_(finalStage ? 0 : 270) {
    for (auto& g : grids_) g.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), 0);
  }

  size_t Bytes() const { return 6 * grids_[0].size() * sizeof(int32_t); }
  void ClearAll() {
    for (auto& g : grids_) std::fill(g.begin(), g.end(), 0);
  }

  void Fill(float ulxf, float ulyf, float drxf, float dryf, int32_t value, int layer);
  void WriteBox(const RefBox& b, int32_t value, int layer);
  bool CheckRange(float ulxf, float ulyf, float drxf, float dryf, uint8_t layers, int32_t own);
  bool CheckPoint(float xf, float yf, uint8_t layers, int32_t own);
  std::vector<int32_t> IDList(float ulxf, float ulyf, float drxf, float dryf, uint8_t layers, int32_t own);
  // One unit to the right or left with the way checked, as the game's unit move does.
  bool SlideX(RefBox& b, float dir, int layer);

 private:
  size_t Index(int r, int c) const { return static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c); }
  bool Adjust(float ulxf, float ulyf, float drxf, float dryf);

  int rows_, columns_, offsetX_, offsetY_;
  int ulx_ = 0, uly_ = 0, drx_ = 0, dry_ = 0;
  std::vector<int32_t> grids_[6];
};

}  // namespace worldbench
