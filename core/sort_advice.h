#pragma once
// The advice to sort the meal file after lines were added in the editor.
#include <string>

#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

// Advises sorting; "S" or "s" sorts the meal file by date now, ESC returns.
void SortAdvice(Console& console, DataSet& dataSet);

}  // namespace mw
