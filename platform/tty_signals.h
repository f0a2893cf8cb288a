#pragma once
// Signals of a full-screen program: terminating and fatal ones restore the
// terminal and then end the program as the signal says; Ctrl-Z gives the
// shell its screen back until fg; a resize asks for a repaint. Handlers only
// set flags and poke a pipe the input wait watches.
namespace mw::tty {

void openWake();
void closeWake();
// The read end of the pipe the handlers poke.
int wakeFd();
void drainWake();

void installSignals();

// A resize, or a return from Ctrl-Z, since the last clearRepaint().
bool repaintDue();
bool resized();
void clearRepaint();

// Ends the program as a hang-up does (the terminal has gone away).
void hangUp();

}  // namespace mw::tty
