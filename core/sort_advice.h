#pragma once
// The advice to sort the meal file after lines were added in the editor.
#include <string>

#include "terminal/console.h"

namespace mw {

// Advises sorting; "S" or "s" sorts the meal file by date now, ESC returns.
void SortAdvice(Console& console, const std::string& dataSet);

}  // namespace mw
