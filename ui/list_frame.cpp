/*
 * Drops the print window before clearing, so that the clear covers the whole screen and not just a
 * window, then draws the frame from the top row down.
 */
#include "ui/list_frame.h"

#include "ui/char_run.h"

namespace mw {

void drawListFrame(Screen& screen, const std::string& title, const std::string& hint) {
  screen.resetPrintWindow();
  screen.setColours(7, 1);
  screen.clear();
  screen.writeAt(1, 1, charRun(205, 80));
  screen.writeAt(2, 20, title);
  screen.writeAt(3, 1, charRun(205, 80));
  screen.writeAt(4, 2, hint, 4, 1);
  screen.writeAt(4, 64, "<ESC> to exit.", 4, 1);
  screen.writeAt(5, 1, charRun(223, 80), 7, 1);
}

}  // namespace mw
