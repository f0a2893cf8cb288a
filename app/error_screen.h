#pragma once
// The error screen of the suite: what the one handler of a program shows for
// a numbered error before it leaves for the main menu.
#include <string>

#include "terminal/console.h"

namespace mw {

// The lines of the error screen, written into a box the caller has drawn:
// "An ERROR has occurred.....", then the missing-file line for 53, the
// printer line for 21 to 29, or the error number for any other error.
void WriteErrorLines(Console& console, int number);

// The message box with the error lines, then a pause of 2 seconds that a key
// ends early (the key stays waiting).
void ShowErrorScreen(Console& console, int number);

// An error's note (Error::note: the file at fault, in words), one line per
// '\n', in the message box until a key is pressed.
void ShowErrorNote(Console& console, const std::string& note);

}  // namespace mw
