#pragma once
// mwstart's title screen: a field of blocks with two coloured panels and
// the product's title box.
#include <string>

#include "terminal/console.h"

namespace mw {

// Two blanks, the text and two blanks in 1 on 7 at (row, col), and a shadow of
// lower half blocks as wide, one row lower and one column further right.
void TitleBox(Console& console, const std::string& text, int row, int col);

// Clears the screen in 7 on 5 and paints the title with "Choose A File".
void PaintTitleScreen(Console& console);

}  // namespace mw
