#pragma once
// The terminal's description from the system's terminfo database (the
// terminfo library of ncurses): its key sequences, keypad-transmit mode and
// cursor addressing.
#include <string>

#include "terminal/terminal_description.h"

namespace mw {

// The entry of `type`; `known` is false when the database has none.
TerminalDescription describeTerminal(const std::string& type);
// The entry of TERM.
TerminalDescription describeTerminal();

}  // namespace mw
