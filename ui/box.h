#pragma once
// The one box drawer. Every framed box of the suite is drawn by it: the
// message box, the framed window, the conversion chart, the page window, the
// main menu, and the sort's error and verify boxes, buttons and windows.
#include <string>

#include "terminal/screen.h"

namespace mw {

// The line characters of a frame.
enum class Frame {
  Single,       // 218 191 192 217, 196 and 179
  Double,       // 201 187 200 188, 205 and 186
  DoubleRules,  // double top and bottom lines, single sides
  DoubleSides,  // single top and bottom lines, double sides
  None,         // blanks all round
};

struct Box {
  int top = 1, left = 1;  // the top-left corner
  int bottom = 2;         // the row of the bottom line
  int innerWidth = 0;     // columns between the two side lines
  int fg = 7, bg = 1;
  Frame frame = Frame::Single;
  // Written over the top line from `titleOffset` columns right of its
  // corner, and cut before the other corner.
  std::string title{};
  int titleOffset = 0;
  std::string bottomMiddle{};  // the bottom line between its corners; the plain rule when empty
  // A blank shadow in its own colours, `shadowWidth` columns left of the
  // sides and of the bottom line, and a row under the box from the leftmost
  // shadow column, innerWidth + 2 wide. None when 0.
  int shadowWidth = 0;
  int shadowFg = 0, shadowBg = 0;
  // A shade one column right of the box and one row below it, from the
  // second row and the second column on: the cells keep their characters and
  // turn dark grey on black (the cells off the screen are skipped).
  bool shadeRight = false;
};

// Draws the box filled with blanks, line by line from the top, each line
// written from its first column. A box of one row is a row of blanks. Leaves
// the box's colours set. Nothing else on the screen changes.
void DrawBox(Screen& s, const Box& box);

}  // namespace mw
