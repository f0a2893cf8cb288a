#pragma once
// The frame of the list screens (the meal-entry picker, the food bank and
// its forms, the USDA table): double rules on rows 1 and 3 around a title on
// row 2, a red hint line on row 4 with "<ESC> to exit." at column 64, and a
// row of upper half blocks on row 5.
#include <string>

#include "terminal/screen.h"

namespace mw {

// The hint of a list with a cursor bar.
inline const std::string ArrowKeysHint = "Use Arrow keys - \x19 \x18   PGUP   PGDN";

// Clears the whole screen in 7 on 1 (no print window) and draws the frame;
// `title` is written on row 2 from column 20, `hint` on row 4 from column 2.
// Leaves the colours at 7 on 1.
void drawListFrame(Screen& screen, const std::string& title, const std::string& hint);

}  // namespace mw
