#include "ui/shaded_top.h"

#include <string>

namespace mw {

void DrawShadedTop(Console& console) {
  Screen& s = console.screen();
  // A plain clear: at program start the print window is rows 1 to 24, so
  // row 25 stays as the program before left it.
  s.setColours(7, 1);
  s.clear();
  for (int r = 1; r <= 5; ++r) s.writeAt(r, 1, std::string(80, '\xB0'));
}

}  // namespace mw
