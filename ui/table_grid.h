#pragma once
// The table of the meal-day screens and the review: eight columns between
// column lines, the item or the date first and seven values after it, the
// whole width of the screen.
#include <string>

#include "terminal/screen.h"

namespace mw {

// One line of the table: `fill` across each column, `joint` between them.
std::string TableGridLine(char fill, char joint);

// In 7 on 1: the top line on row `top`, empty rows under it and the bottom
// line on row `bottom`. Leaves the colours at 7 on 1.
void DrawTableGrid(Screen& s, int top, int bottom);

}  // namespace mw
