/*
 * Checks the parser of layout text, then the finished stage tables. The parser tests feed short
 * strings to a grid of 2 rows by 3 columns and look at the codes in row order or at the start of
 * the error. The table tests read STAGE_MAP_TABLE through Cell and walk STAGE_MAP_END_TABLE as one
 * flat list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "construction/layout_text.hpp"
#include "construction/stage_layouts.hpp"

namespace construction {
namespace {

TEST(LayoutText, ReadsAGridWithCommentsAndBlankLines) {
  // Neither the comment line nor the blank one counts as a row, so exactly the two rows asked for
  // remain.
  LayoutText t = ParseLayoutText("# two rows\n\n 1  -2 3\n\t9999 0 300  # end\n", 2, 3);
  ASSERT_TRUE(t.ok()) << t.error;
  EXPECT_EQ(t.cells, (std::vector<int32_t>{1, -2, 3, 9999, 0, 300}));
}

TEST(LayoutText, RejectsMalformedGrids) {
  struct Case {
    const char* text;
    const char* errorStart;
  };
  const Case cases[] = {
      {"1 2 3\n4 5\n", "line 2: 2 codes"},
      {"1 2 3\n4 5 6 7\n", "line 2: 4 codes"},
      {"1 2 3\n", "1 rows"},
      {"1 2 3\n4 5 6\n7 8 9\n", "line 3: more than 2 rows"},
      {"1 2 3\n4 x 6\n", "line 2: \"x\""},
      {"1 2 3\n4 5 6z\n", "line 2: \"6z\""},
      {"1 2 3\n4 5 3000000000\n", "line 2: \"3000000000\""},
  };
  for (const Case& c : cases) {
    LayoutText t = ParseLayoutText(c.text, 2, 3);
    EXPECT_FALSE(t.ok()) << c.text;
    // A search from the back limited to position 0 matches only a prefix, so the rest of the
    // message may change freely.
    EXPECT_EQ(t.error.rfind(c.errorStart, 0), 0u) << c.text << " gave: " << t.error;
  }
}

int32_t Cell(int slice, int row, int col) {
  // Slices lie one after another, row by row: with 12 rows of 20 codes, slice 1, row 2, column 14
  // is (12 + 2) * 20 + 14 = 294.
  return STAGE_MAP_TABLE[(slice * LAYOUT_ROWS + row) * LAYOUT_COLUMNS + col];
}

TEST(StageLayouts, StageOneHoldsItsLandmarks) {
  struct Landmark {
    int row, col;
    int32_t code;
  };
  const Landmark marks[] = {
      {2, 14, 8},  {2, 17, 13},   {4, 13, 300}, {4, 14, 301}, {4, 16, 9800}, {4, 17, 9},
      {6, 4, 9998}, {6, 8, 300},  {7, 4, 31},   {8, 4, 33},   {11, 4, 33},   {6, 17, 11},
  };
  for (const Landmark& m : marks) EXPECT_EQ(Cell(1, m.row, m.col), m.code) << m.row << "," << m.col;
  int nonEmpty = 0;
  for (int r = 0; r < LAYOUT_ROWS; ++r)
    for (int c = 0; c < LAYOUT_COLUMNS; ++c) nonEmpty += Cell(1, r, c) != 0;
  // The total includes the goal and the player, and catches a stray cell that the landmarks would
  // miss.
  EXPECT_EQ(nonEmpty, 39);
}

TEST(StageLayouts, EverySliceHasOneGoalAndOnePlayer) {
  for (int s = 0; s < LAYOUT_SLICE_NUM; ++s) {
    int goals = 0, players = 0;
    for (int r = 0; r < LAYOUT_ROWS; ++r)
      for (int c = 0; c < LAYOUT_COLUMNS; ++c) {
        int32_t code = Cell(s, r, c);
        goals += code >= 9800 && code <= 9804;
        players += code >= 9996 && code <= 9999;
      }
    EXPECT_EQ(goals, 1) << "slice " << s;
    EXPECT_EQ(players, 1) << "slice " << s;
  }
}

TEST(StageLayouts, PlaceholderSlicesAreTheSame) {
  // Compares the whole of slice 0 with slice 21, the stage number whose real layout is the
  // separate final map.
  EXPECT_TRUE(std::equal(&STAGE_MAP_TABLE[0], &STAGE_MAP_TABLE[LAYOUT_ROWS * LAYOUT_COLUMNS],
                         &STAGE_MAP_TABLE[21 * LAYOUT_ROWS * LAYOUT_COLUMNS]));
  EXPECT_EQ(Cell(0, 7, 4), 9999);
  EXPECT_EQ(Cell(0, 7, 16), 9800);
  for (int c = 0; c < LAYOUT_COLUMNS; ++c) EXPECT_EQ(Cell(0, 8, c), c >= 3 && c <= 16 ? 1 : 0) << c;
}

TEST(StageLayouts, FinalMapKeepsToItsCodes) {
  const std::set<int32_t> allowed = {0, 1, 40, 1300, 2101, 2102, 2250, 2400, 9803, 9999};
  int blocks = 0, goals = 0, players = 0;
  for (int32_t code : STAGE_MAP_END_TABLE) {
    EXPECT_TRUE(allowed.count(code)) << code;
    blocks += code == 1 || code == 40;
    goals += code == 9803;
    players += code == 9999;
  }
  // Codes 1 and 40 both count as blocks here.
  EXPECT_LE(blocks, 299);
  EXPECT_EQ(goals, 1);
  EXPECT_EQ(players, 1);
}

}  // namespace
}  // namespace construction
