#pragma once
// What a program learns about where it runs before it takes the screen: a
// terminal on standard input and output, the locale's codeset and whether
// colour is wanted.
#include <string>

#include "terminal/codeset.h"

namespace mw {

bool standardStreamsAreTerminal();
// Whether this process has a controlling terminal (/dev/tty opens): a
// command run by su -c, for one, has its streams on a terminal but none.
bool hasControllingTerminal();

// The codeset of the user's locale (LC_ALL, LC_CTYPE, LANG), as the C
// library names it.
std::string localeCodesetName();
Codeset localeCodeset();

// False when NO_COLOR is set and not empty.
bool colourWanted();

}  // namespace mw
