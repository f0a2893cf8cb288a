/*
 * Measures the terminal and, while it is too small, shows its size and sleeps on the wake pipe
 * until a resize makes it fit.
 */
#include "platform/tty_size.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <string>

#include "platform/tty_mode.h"
#include "platform/tty_output.h"
#include "platform/tty_signals.h"
#include "terminal/screen.h"

namespace mw::tty {

bool sizeFits(int* rows, int* cols) {
  struct winsize ws {};
  if (::ioctl(fd(), TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return true;  // unknown: assume it fits
  if (rows) *rows = ws.ws_row;
  if (cols) *cols = ws.ws_col;
  return ws.ws_row >= Screen::Rows && ws.ws_col >= Screen::Cols;
}

void waitForSize() {
  int shownRows = -1, shownCols = -1;
  for (;;) {
    int rows = 0, cols = 0;
    if (sizeFits(&rows, &cols)) break;
    // Other signals poke the pipe too, so the message is drawn again only when the size has
    // changed.
    if (rows != shownRows || cols != shownCols) {
      // Line wrap is on only for this message, so that long lines stay readable in a narrow
      // window.
      std::string msg = "\x1b[0m\x1b[2J\x1b[H\x1b[?7h";
      msg += "This terminal is " + std::to_string(cols) + " by " + std::to_string(rows) + ".\r\n";
      msg += "Please make it at least\r\n80 columns wide and 25 rows high.";
      msg += "\x1b[?7l";
      write(msg);
      shownRows = rows;
      shownCols = cols;
    }
    struct pollfd wake = {wakeFd(), POLLIN, 0};
    ::poll(&wake, 1, -1);
    drainWake();
  }
  // The resizes seen here are dealt with, so their flags must not linger.
  clearRepaint();
  dropInput();
}

}  // namespace mw::tty
