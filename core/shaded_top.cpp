/*
 * Clears the screen in the standard colours, then shades its top five rows across 80 columns.
 */
#include "core/shaded_top.h"

#include <string>

namespace mw {

void DrawShadedTop(Console& console) {
  Screen& s = console.screen();
  s.resetPrintWindow();
  s.setColours(7, 1);
  s.clear();
  for (int r = 1; r <= 5; ++r) s.writeAt(r, 1, std::string(80, '\xB0'));
}

}  // namespace mw
