/*
 * Keeps six full-size layers of object ids, where 0 means an empty cell, and answers overlap
 * questions by visiting cells one by one. Adjust turns world corners into a clipped cell rectangle
 * and leaves it in shared members, which the range methods then loop over. Even the queries
 * therefore write to the object, so calls on one instance must not overlap in time.
 */
#include "bench/world_grid_reference.hpp"

namespace worldbench {

void ReferenceGrids::Fill(float ulxf, float ulyf, float drxf, float dryf, int32_t value, int layer) {
  if (!Adjust(ulxf, ulyf, drxf, dryf)) return;
  auto& g = grids_[static_cast<size_t>(layer)];
  for (int r = uly_; r <= dry_; ++r)
    for (int c = ulx_; c <= drx_; ++c) g[Index(r, c)] = value;
}

void ReferenceGrids::WriteBox(const RefBox& b, int32_t value, int layer) {
  // Both corners are inclusive, so the right and bottom edges step in by one: a default box at 0,
  // 0 fills x -16 to 15 and y 16 down to -15, 32 by 32 cells.
  Fill(b.x - b.l, b.y + b.u, b.x + b.r - 1.0f, b.y - b.d + 1.0f, value, layer);
}

bool ReferenceGrids::CheckRange(float ulxf, float ulyf, float drxf, float dryf, uint8_t layers, int32_t own) {
  if (!Adjust(ulxf, ulyf, drxf, dryf)) return false;
  for (int r = uly_; r <= dry_; ++r)
    for (int c = ulx_; c <= drx_; ++c)
      for (int i = 0; i < 6; ++i) {
        if (!(layers & (1 << i))) continue;
        const int32_t v = grids_[static_cast<size_t>(i)][Index(r, c)];
        if (v != 0 && v != own) return true;
      }
  return false;
}

bool ReferenceGrids::CheckPoint(float xf, float yf, uint8_t layers, int32_t own) {
  const int c = static_cast<int>(std::floor(xf)) + offsetX_;
  const int r = -static_cast<int>(std::ceil(yf)) + offsetY_;
  if (c < 0 || c >= columns_ || r < 0 || r >= rows_) return false;
  for (int i = 0; i < 6; ++i) {
    if (!(layers & (1 << i))) continue;
    const int32_t v = grids_[static_cast<size_t>(i)][Index(r, c)];
    if (v != 0 && v != own) return true;
  }
  return false;
}

std::vector<int32_t> ReferenceGrids::IDList(float ulxf, float ulyf, float drxf, float dryf, uint8_t layers, int32_t own) {
  std::vector<int32_t> ids;
  if (!Adjust(ulxf, ulyf, drxf, dryf)) return ids;
  for (int r = uly_; r <= dry_; ++r)
    for (int c = ulx_; c <= drx_; ++c)
      for (int i = 0; i < 6; ++i) {
        if (!(layers & (1 << i))) continue;
        const int32_t v = grids_[static_cast<size_t>(i)][Index(r, c)];
        if (v != 0 && v != own && std::find(ids.begin(), ids.end(), v) == ids.end()) ids.push_back(v);
      }
  return ids;
}

bool ReferenceGrids::SlideX(RefBox& b, float dir, int layer) {
  // Moving right from x 0 with r 16, column 16 is checked and filled and column -16 is cleared;
  // the cells between already hold the id.
  const float stripX = dir > 0 ? b.x + b.r : b.x - b.l - 1.0f;
  if (CheckRange(stripX, b.y + b.u, stripX, b.y - b.d + 1.0f, 1 | 2 | 32, -1)) return false;
  const float trailX = dir > 0 ? b.x - b.l : b.x + b.r - 1.0f;
  Fill(trailX, b.y + b.u, trailX, b.y - b.d + 1.0f, 0, layer);
  Fill(stripX, b.y + b.u, stripX, b.y - b.d + 1.0f, b.id, layer);
  b.x += dir;
  return true;
}

bool ReferenceGrids::Adjust(float ulxf, float ulyf, float drxf, float dryf) {
  ulx_ = static_cast<int>(std::floor(ulxf)) + offsetX_;
  uly_ = -static_cast<int>(std::ceil(ulyf)) + offsetY_;
  drx_ = static_cast<int>(std::floor(drxf)) + offsetX_;
  dry_ = -static_cast<int>(std::ceil(dryf)) + offsetY_;
  // This test must come before the clipping, which would pull a rectangle lying wholly outside
  // onto the border cells.
  if (drx_ < 0 || dry_ < 0 || ulx_ > columns_ - 1 || uly_ > rows_ - 1) return false;
  ulx_ = std::max(ulx_, 0);
  uly_ = std::max(uly_, 0);
  drx_ = std::min(drx_, columns_ - 1);
  dry_ = std::min(dry_, rows_ - 1);
  return true;
}

}  // namespace worldbench
