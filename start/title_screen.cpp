/*
 * Paints the title picture from runs of block characters, 23 rows by 79 columns, then lays two
 * text boxes over it; the field has to come first because TitleBox overwrites the cells it lands
 * on.
 */
#include "start/title_screen.h"

namespace mw {

namespace {
constexpr char FullBlock = static_cast<char>(219);
constexpr char LowerHalfBlock = static_cast<char>(220);
}  // namespace

void TitleBox(Console& console, const std::string& text, int row, int col) {
  Screen& s = console.screen();
  s.writeAt(row, col, "  " + text + "  ", 1, 7);
  s.writeAt(row + 1, col + 1, std::string(text.size() + 4, LowerHalfBlock), 0, 0);
}

void PaintTitleScreen(Console& console) {
  Screen& s = console.screen();
  s.setColours(7, 5);
  s.clear();
  for (int row = 1; row <= 23; ++row) {
    // Runs of one colour: the field is 5 on 7, the upper panel 3, the lower 4.
    auto run = [&](int from, int to, int fg) {
      if (from <= to) s.writeAt(row, from, std::string(to - from + 1, FullBlock), fg, 7);
    };
    if (row >= 4 && row <= 10) {
      run(1, 10, 5);
      run(11, 30, 3);
      run(31, 79, 5);
    } else if (row >= 13 && row <= 21) {
      run(1, 30, 5);
      run(31, 69, 4);
      run(70, 79, 5);
    } else {
      run(1, 79, 5);
    }
  }
  TitleBox(console, "Mealwise!  v2.0", 5, 14);
  // 13 characters and 4 blanks fill columns 48 to 64, and the shadow ends at column 65 of row 21,
  // still inside the lower panel.
  TitleBox(console, "Choose A File", 20, 48);
}

}  // namespace mw
