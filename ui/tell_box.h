#pragma once
// A message the user reads before going on: the suite's message box with a
// few lines and "Press a key to go on.".
#include <string>
#include <vector>

#include "terminal/console.h"

namespace mw {

// The message box with `lines` from row 10 (six at most, 46 characters
// each), then "Press a key to go on." and a key.
void TellInBox(Console& console, const std::vector<std::string>& lines);

// That the food bank's name list <dataSet>.dsc has been rebuilt from the
// food items in <dataSet>.hfl.
void TellFoodBankRebuilt(Console& console, const std::string& dataSet);

}  // namespace mw
