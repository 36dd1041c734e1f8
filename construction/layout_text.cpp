/*
 * Turns the text of a layout into a flat grid of codes in one pass: each line is cut at its
 * comment, split at white space and checked against the column count, and the row total is checked
 * at the end. On an error the cells read so far stay in the result, so callers must test ok()
 * before using them.
 */
#include "construction/layout_text.hpp"

#include <charconv>

namespace construction {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

LayoutText ParseLayoutText(std::string_view text, int rows, int columns) {
  LayoutText out;
  if (rows <= 0 || columns <= 0) {
    out.error = "bad grid size";
    return out;
  }
  out.cells.reserve(static_cast<size_t>(rows) * static_cast<size_t>(columns));
  int row = 0;
  int lineNo = 0;
  size_t pos = 0;
  // The <= gives a last line without a newline, even an empty one, its turn; pos then becomes size
  // + 1 and ends the loop.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);

    int count = 0;
    size_t i = 0;
    while (i < line.size()) {
      if (IsSpace(line[i])) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < line.size() && !IsSpace(line[j])) ++j;
      std::string_view token = line.substr(i, j - i);
      int32_t value = 0;
      auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
      // from_chars stops at the first character it cannot use, so "12x" yields 12 with ptr at the
      // x, and the ptr test rejects it.
      if (ec != std::errc() || ptr != token.data() + token.size()) {
        out.error = "line " + std::to_string(lineNo) + ": \"" + std::string(token) + "\" is not a cell code";
        return out;
      }
      if (row >= rows) {
        out.error = "line " + std::to_string(lineNo) + ": more than " + std::to_string(rows) + " rows";
        return out;
      }
      out.cells.push_back(value);
      ++count;
      i = j;
    }
    if (count == 0) continue;
    if (count != columns) {
      out.error = "line " + std::to_string(lineNo) + ": " + std::to_string(count) + " codes, expected " +
                  std::to_string(columns);
      return out;
    }
    ++row;
  }
  if (row != rows) {
    out.error = std::to_string(row) + " rows, expected " + std::to_string(rows);
    return out;
  }
  return out;
}

}  // namespace construction
