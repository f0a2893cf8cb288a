#pragma once
// Raw mode on the controlling terminal. The settings of before the first
// program of the suite travel to the programs after it, so that whichever
// ends last puts the terminal back as the user had it.
#include <string>

namespace mw::tty {

// Opens /dev/tty; raises 68 (device unavailable) when there is none.
void open();
void close();
int fd();

// Takes the settings to restore at the end: those handed over by an earlier
// program of the suite on this terminal (true), else the current ones, which
// are then handed on (false).
bool takeSettings();

// The terminal's keypad-transmit mode, on (with raw mode) and off (when the
// terminal is restored); set before enter(). Strings longer than a real
// entry's are ignored.
void setKeypadModes(const std::string& on, const std::string& off);

// Raw mode, the keypad-transmit mode and the alternate screen, cleared.
void enter();
// Raw mode only: a later program keeps the screen it was handed, and the
// keypad mode the first one set.
void enterRawOnly();
// Leaves the alternate screen and the keypad mode and restores the settings; safe in a signal
// handler, and a no-op when not entered.
void restore();
bool active();

// Drops what was typed and not yet read.
void dropInput();

}  // namespace mw::tty
