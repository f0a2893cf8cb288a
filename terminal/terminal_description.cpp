#include "terminal/terminal_description.h"

namespace mw {

std::string terminalRefusal(const TerminalDescription& d) {
  if (!d.known) return {};
  const std::string named = "the terminal TERM=" + d.type;
  if (d.cursorAt.empty()) return named + " cannot place the cursor as the screens need";
  // CSI row ; col H, or the same with f: the addressing of every ANSI terminal.
  if (d.cursorAt != RendererCursorAt && d.cursorAt != "\x1b[5;10f")
    return named + " does not move the cursor as ANSI terminals do";
  return {};
}

}  // namespace mw
