#pragma once
// Raw mode on the controlling terminal. The settings of before the first
// program of the suite travel to the programs after it, so that whichever
// ends last puts the terminal back as the user had it.
namespace mw::tty {

// Opens /dev/tty; raises 68 (device unavailable) when there is none.
void open();
void close();
int fd();

// Takes the settings to restore at the end: those handed over by an earlier
// program of the suite on this terminal (true), else the current ones, which
// are then handed on (false).
bool takeSettings();

// Raw mode and the alternate screen, cleared.
void enter();
// Raw mode only: a later program keeps the screen it was handed.
void enterRawOnly();
// Leaves the alternate screen and restores the settings; safe in a signal
// handler, and a no-op when not entered.
void restore();
bool active();

// Drops what was typed and not yet read.
void dropInput();

}  // namespace mw::tty
