#pragma once
// The terminal's description from the system's terminfo database (the
// terminfo library of ncurses): its key sequences, keypad-transmit mode and
// cursor addressing.
#include <string>
#include <string_view>

#include "terminal/terminal_description.h"

namespace mw {

// The entry of `type`; `known` is false when the database has none.
TerminalDescription describeTerminal(const std::string& type);
// The entry of TERM: read by the first program of the suite, which hands it
// on to the programs after it in the environment, so that a hand-over does
// not read the database again.
TerminalDescription describeTerminal();

// The description as it travels to the next program, and back (false for
// anything that is not a well-formed one).
std::string encodeDescription(const TerminalDescription& d);
bool decodeDescription(std::string_view text, TerminalDescription& out);

}  // namespace mw
