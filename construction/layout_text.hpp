#pragma once
// Stage layouts as text: one grid row a line, cell codes separated by white space, '#' starts
// a comment, blank lines are skipped. The build compiles the layout files through this parser,
// and tests use it for their hand-written layouts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace construction {

struct LayoutText {
  std::vector<int32_t> cells;  // row-major, rows * columns codes
  std::string error;           // empty when the text was a whole grid
  bool ok() const { return error.empty(); }
};

// Reads a grid of exactly `rows` x `columns` codes. A short or long row, a missing or extra
// row, or a token that is not a 32-bit integer is an error naming its line.
LayoutText ParseLayoutText(std::string_view text, int rows, int columns);

}  // namespace construction
