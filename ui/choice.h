#pragma once
// The choice prompt: waits for one of a few keys, nothing echoed. A key is
// compared by its whole text, so Enter, Esc and every two-character extended
// key are ignored unless listed; upper and lower case are listed separately.
#include <string>
#include <vector>

#include "terminal/console.h"

namespace mw {

// Reads keys until one equals an accepted key text, and returns it.
std::string WaitForChoice(Console& console, const std::vector<std::string>& accepted);

// The yes/no question: only "Y", "y", "N" and "n" count; true for Y or y.
bool YesNo(Console& console);

}  // namespace mw
