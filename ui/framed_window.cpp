/*
 * Draws a fixed window through DrawBox; the mode changes only the bottom border.
 */
#include "ui/framed_window.h"

#include <string>

#include "base/error.h"
#include "ui/box.h"

namespace mw {

namespace {
std::string doubleRule(int n) { return std::string(static_cast<std::size_t>(n), static_cast<char>(205)); }
}  // namespace

void FramedWindow(Console& console, int mode) {
  std::string left, right;
  if (mode == 1) {
    // The pieces must add up to the 63 inner columns: 2 + 14 + 31 + 14 + 2 here, 2 + 15 + 31 + 13
    // + 2 in mode 2.
    left = right = doubleRule(14);
  } else if (mode == 2) {
    left = doubleRule(15);
    right = " Esc to exit ";
  } else {
    raise(err::IllegalCall, "framed window mode");
  }
  DrawBox(console.screen(), {.top = 5,
                             .left = 8,
                             .bottom = 22,
                             .innerWidth = 63,
                             .frame = Frame::Double,
                             .bottomMiddle = doubleRule(2) + left + doubleRule(31) + right + doubleRule(2),
                             .shadowWidth = 1});
}

}  // namespace mw
