#pragma once
// The sort's pop-up windows: a framed window that grows from its centre,
// text written into it, and its closing, which puts back the screen it
// covered.
#include <string>

#include "terminal/console.h"

namespace mw {

// Opens a window that grows from its centre in `speed` delay units per step,
// filled with blanks in `colour` (background * 16 + foreground) and framed.
// Frame styles: 1 single, 2 double, 3 double top and bottom with single
// sides, 4 single top and bottom with double sides, 0 none. Shadow style 0 is
// none; any other puts the shadow on the right and below (the covered cells
// turn dark grey on black). What was under it is saved for CloseWindow.
void OpenWindow(Console& console, int top, int left, int height, int width, int colour, int frameStyle, int shadowStyle,
                int speed);

// Writes the text at that place in the colour byte without moving the cursor.
void WriteAt(Console& console, int row, int col, const std::string& text, int colour);

// Removes the most recently opened window, shrinking it step by step and
// restoring what was under it.
void CloseWindow(Console& console, int speed);

}  // namespace mw
