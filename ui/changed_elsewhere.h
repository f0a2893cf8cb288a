#pragma once
// What a screen says when the file it was about to write is no longer the
// one it showed (a synchronised folder brought another machine's version
// in): nothing was written, and the screen is shown again from the file as
// it is now.
#include <string>

#include "terminal/console.h"

namespace mw {

void TellChangedElsewhere(Console& console, const std::string& file);

}  // namespace mw
