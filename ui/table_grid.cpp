/*
 * Builds the lines of a table and draws them as a grid. Rules and empty rows share one list of
 * widths, so their joints meet.
 */
#include "ui/table_grid.h"

#include <array>

namespace mw {

namespace {

// The widths of the columns between the column lines.
constexpr std::array<int, 8> ColumnWidths{11, 11, 9, 8, 8, 8, 8, 10};

}  // namespace

// The widths add up to 73 and the seven joints make it 80, the full row.
std::string TableGridLine(char fill, char joint) {
  std::string line;
  for (std::size_t i = 0; i < ColumnWidths.size(); ++i) {
    if (i > 0) line += joint;
    line.append(static_cast<std::size_t>(ColumnWidths[i]), fill);
  }
  return line;
}

void DrawTableGrid(Screen& s, int top, int bottom) {
  s.setColours(7, 1);
  s.writeAt(top, 1, TableGridLine('\xC4', '\xC2'));
  const std::string empty = TableGridLine(' ', '\xB3');
  for (int r = top + 1; r < bottom; ++r) s.writeAt(r, 1, empty);
  s.writeAt(bottom, 1, TableGridLine('\xC4', '\xC1'));
}

}  // namespace mw
