#pragma once
// The compiled-in stage layouts. The build turns construction/layouts/*.txt into these tables
// (see construction/CMakeLists.txt); the stage registry copies them into stageMap and stageMapEnd.
#include <cstdint>

namespace construction {

inline constexpr int LAYOUT_SLICE_NUM = 23;  // stage numbers 0 to 22; 0 and 21 are placeholders
inline constexpr int LAYOUT_ROWS = 12;
inline constexpr int LAYOUT_COLUMNS = 20;
inline constexpr int LAYOUT_ROWS_END = 120;
inline constexpr int LAYOUT_COLUMNS_END = 120;
inline constexpr int STAGE_MAP_ENTRIES = LAYOUT_SLICE_NUM * LAYOUT_ROWS * LAYOUT_COLUMNS;
inline constexpr int STAGE_MAP_END_ENTRIES = LAYOUT_ROWS_END * LAYOUT_COLUMNS_END;

// Element (s, row, col) is entry (s * 12 + row) * 20 + col.
extern const int32_t STAGE_MAP_TABLE[STAGE_MAP_ENTRIES];
// Element (row, col) is entry row * 120 + col.
extern const int32_t STAGE_MAP_END_TABLE[STAGE_MAP_END_ENTRIES];

}  // namespace construction
