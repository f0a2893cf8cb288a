#pragma once
// The box the sort's error and verify boxes share: double-lined, 50 columns
// wide and 8 rows high at a top row, column 15, in a colour byte (background
// * 16 + foreground), a titled inner frame around the message on its third
// row, and a shade on the right and below.
#include <string>

#include "terminal/screen.h"
#include "ui/saved_screen.h"

namespace mw {

constexpr int DialogTop = 9, DialogLeft = 15, DialogWidth = 50, DialogHeight = 8;

// The foreground and background of a colour byte (background * 16 +
// foreground); its blink bit is dropped.
constexpr int byteFg(int colour) { return colour & 0x0F; }
constexpr int byteBg(int colour) { return (colour >> 4) & 0x07; }
void SetColourByte(Screen& s, int colour);

// Draws the box at row `top` with the message cut to 40 characters, and
// returns what it covers (its nine rows and the shade's column).
SavedScreen DrawDialogBox(Screen& s, int top, const std::string& title, const std::string& message, int colour);

}  // namespace mw
