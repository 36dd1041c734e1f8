// Build step: compiles the stage layout text files into the C++ tables of
// construction/stage_layouts.hpp.
//   layout_compiler OUT.cpp SLICE_0.txt ... SLICE_22.txt FINAL.txt
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "construction/layout_text.hpp"
#include "construction/stage_layouts.hpp"

namespace {

// Appends one file's cells to `into`, so successive calls build a single run in call order. A file
// that cannot be read or parsed is reported with its path, and `into` stays as it was.
bool ReadLayout(const std::string& path, int rows, int columns, std::vector<int32_t>& into) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot read\n";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  construction::LayoutText parsed = construction::ParseLayoutText(text.str(), rows, columns);
  if (!parsed.ok()) {
    std::cerr << path << ": " << parsed.error << "\n";
    return false;
  }
  into.insert(into.end(), parsed.cells.begin(), parsed.cells.end());
  return true;
}

void WriteTable(std::ostream& out, const char* name, const std::vector<int32_t>& cells, int columns) {
  out << "const int32_t " << name << "[" << cells.size() << "] = {\n";
  // `columns` must not be zero, as it is the divisor that places the line breaks. With 4 columns,
  // i = 3 gives 4 % 4 == 0 and ends the row.
  for (size_t i = 0; i < cells.size(); ++i) {
    out << cells[i] << ",";
    out << ((i + 1) % static_cast<size_t>(columns) == 0 ? "\n" : " ");
  }
  out << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace construction;
  // Counts the output path, the slices and the final map; argv[0] adds the one more that the check
  // allows for.
  const int expected = 1 + LAYOUT_SLICE_NUM + 1;
  if (argc != expected + 1) {
    std::cerr << "usage: layout_compiler OUT.cpp SLICE_0.txt ... SLICE_22.txt FINAL.txt\n";
    return 2;
  }
  std::vector<int32_t> slices;
  // Argument order alone decides the order of the slices in the table.
  for (int s = 0; s < LAYOUT_SLICE_NUM; ++s)
    if (!ReadLayout(argv[2 + s], LAYOUT_ROWS, LAYOUT_COLUMNS, slices)) return 1;
  std::vector<int32_t> finalMap;
  if (!ReadLayout(argv[2 + LAYOUT_SLICE_NUM], LAYOUT_ROWS_END, LAYOUT_COLUMNS_END, finalMap)) return 1;

  // Opened only after every input has parsed, so a bad layout leaves an earlier output file
  // untouched.
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  if (!out) {
    std::cerr << argv[1] << ": cannot write\n";
    return 1;
  }
  out << "// Made by layout_compiler from construction/layouts; edit those files instead.\n"
      << "#include \"construction/stage_layouts.hpp\"\n\nnamespace construction {\n\n";
  WriteTable(out, "STAGE_MAP_TABLE", slices, LAYOUT_COLUMNS);
  WriteTable(out, "STAGE_MAP_END_TABLE", finalMap, LAYOUT_COLUMNS_END);
  out << "}  // namespace construction\n";
  // Closing flushes the buffered text, so a late write error shows in the stream state tested
  // next.
  out.close();
  if (!out) {
    std::cerr << argv[1] << ": write failed\n";
    return 1;
  }
  return 0;
}
