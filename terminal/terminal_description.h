#pragma once
// What the suite takes from a terminal's description (its terminfo entry):
// the keys it sends, the keypad-transmit mode to turn on and off, and whether
// it places the cursor as the renderer does. Pure: filled by platform/.
#include <string>

#include "terminal/key_table.h"

namespace mw {

struct TerminalDescription {
  std::string type;        // TERM, "" when unset
  bool known = false;      // the terminfo database has an entry for it
  std::string cursorAt;    // the entry's cursor addressing for row 5, column 10; "" when it has none
  std::string keypadOn;    // smkx, "" when the entry has none
  std::string keypadOff;   // rmkx
  KeyTable keys;
};

// The cursor addressing the renderer sends, for row 5, column 10.
inline constexpr const char* RendererCursorAt = "\x1b[5;10H";

// Why the screens cannot be drawn on this terminal, as one sentence for the
// user, or "" when they can. A type the database does not know is taken as
// one of the common terminals (a new emulator whose entry is not installed
// yet), with the keys every family sends.
std::string terminalRefusal(const TerminalDescription& d);

}  // namespace mw
