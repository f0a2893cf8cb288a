/*
 * Draws an empty single-ruled box on rows 9 to 18 and columns 17 to 66, with a black shadow two
 * columns wide at the left and one row below, and leaves the colours at 7 on 1.
 */
#include "common/message_box.h"

#include <string>

namespace mw {

namespace {
const std::string Rule(48, static_cast<char>(196));
}

void MessageBox(Console& console) {
  Screen& s = console.screen();
  s.moveCursor(9, 17);
  s.setColours(7, 1);
  s.writeLine("\xDA" + Rule + "\xBF");
  for (int r = 10; r <= 17; ++r) {
    s.moveCursor(r, 15);
    s.setColours(0, 0);
    s.write("  ");
    s.setColours(7, 1);
    s.writeLine("\xB3" + std::string(48, ' ') + "\xB3");
  }
  s.moveCursor(18, 15);
  s.setColours(0, 0);
  s.write("  ");
  s.setColours(7, 1);
  s.writeLine("\xC0" + Rule + "\xD9");
  s.moveCursor(19, 15);
  s.setColours(0, 0);
  s.writeLine(std::string(50, ' '));
  s.setColours(7, 1);
}

}  // namespace mw
