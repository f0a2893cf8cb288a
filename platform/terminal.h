#pragma once
// The real terminal: raw keyboard, decoded keys, page 0 shown on flush. The
// first program of the suite saves the terminal's settings and enters the
// alternate screen; programs started after it take over the screen as it was
// left; whichever program ends last restores the terminal as it was before the
// first one started, also on a signal.
#include <memory>

#include "terminal/console.h"
#include "terminal/terminal_description.h"

namespace mw {

// Raises 68 (device unavailable) when there is no terminal to talk to. The
// description gives the keys the terminal sends beside those every family
// does, and the keypad-transmit mode, on while the suite runs.
std::unique_ptr<Console> openTerminal(const TerminalDescription& description);
// The same for the terminal TERM names.
std::unique_ptr<Console> openTerminal();

}  // namespace mw
