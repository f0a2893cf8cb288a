/*
 * Draws an empty double-ruled window in 7 on 1, on rows 5 to 22 and columns 8 to 72, with a black
 * shadow one column to the left and one row below. An unknown mode raises an error before anything
 * is drawn.
 */
#include "common/framed_window.h"

#include <string>

#include "common/error.h"

namespace mw {

namespace {
std::string doubleRule(int n) { return std::string(static_cast<std::size_t>(n), static_cast<char>(205)); }
}  // namespace

void FramedWindow(Console& console, int mode) {
  std::string left, right;
  if (mode == 1) {
    left = right = doubleRule(14);
  } else if (mode == 2) {
    left = doubleRule(15);
    // These 13 characters and the 15 of left make 28, as 14 and 14 do in mode 1, so the bottom
    // rule stays 63 wide.
    right = " Esc to exit ";
  } else {
    raise(err::IllegalCall, "framed window mode");
  }
  Screen& s = console.screen();
  s.moveCursor(5, 8);
  s.setColours(7, 1);
  s.writeLine("\xC9" + doubleRule(63) + "\xBB");
  for (int r = 6; r <= 21; ++r) {
    s.moveCursor(r, 7);
    s.setColours(0, 0);
    s.write(" ");
    s.setColours(7, 1);
    s.write("\xBA" + std::string(63, ' ') + "\xBA");
  }
  s.moveCursor(22, 7);
  s.setColours(0, 0);
  s.write(" ");
  s.setColours(7, 1);
  s.writeLine("\xC8" + doubleRule(2) + left + doubleRule(31) + right + doubleRule(2) + "\xBC");
  s.moveCursor(23, 7);
  s.setColours(0, 0);
  s.writeLine(std::string(65, ' '));
  s.setColours(7, 1);
}

}  // namespace mw
