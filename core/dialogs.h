#pragma once
// The dialog boxes and the pop-up window of the sort, drawn on the console;
// each puts back the screen it covered.
#include <string>

#include "terminal/console.h"

namespace mw {

// No mouse is driven on the terminal: always 0.
int MouseReset();

// The error box: a double-lined box 50 columns wide and 8 rows high at
// `topRow`, column 15, yellow on red (`colour` 0) or the colour byte given
// (background * 16 + foreground), the message on its third row, the button
// "Okay". Only Enter closes it; the nine rows from `topRow` are restored.
void ErrorBox(Console& console, int topRow, const std::string& message, int colour, int mouse);

// The verify box at the same place in yellow on blue with the buttons "Yes"
// and "No" (`preselected` 1 selects Yes). Tab moves the selection, Enter
// takes it, Y or N answer at once. Returns -1 for Yes, 0 for No.
int VerifyBox(Console& console, int preselected, int topRow, const std::string& message, int colour, int mouse);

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
