#pragma once
// The box shape the shared screens draw: a framed box with a shadow on its
// left and one row below it (the message box, the framed window, the
// conversion chart).
#include <string>

#include "terminal/screen.h"

namespace mw {

struct ShadowedBox {
  int top = 1, left = 1;  // the top-left corner
  int bottom = 2;         // the row of the bottom line
  int innerWidth = 0;     // columns between the two side lines
  int shadowWidth = 1;    // shadow columns left of the sides and of the bottom line
  int fg = 7, bg = 1;
  int shadowFg = 0, shadowBg = 0;
  bool doubleLines = false;
  std::string bottomMiddle{};  // the bottom line between its corners; the plain rule when empty
};

// The top line (ended), the sides with their shadow, the bottom line with its
// shadow (ended), and the shadow row under it from the leftmost shadow
// column, innerWidth + 2 wide (ended). Leaves the box's colours set. Nothing
// else on the screen changes.
void DrawShadowedBox(Screen& s, const ShadowedBox& box);

}  // namespace mw
