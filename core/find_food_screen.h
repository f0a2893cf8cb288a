#pragma once
// Find a food in the diary: a part of a food's name typed (anywhere in the
// name, case ignored), then the lines whose name holds it, newest date
// first, with the count of dates and lines; Enter opens the review's
// meal-day editor on the line's date and Esc there comes back to the list.
#include <string>

#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

// Runs until Esc at the name prompt. The meal file is read once through its
// owner (again only when the editor changed it).
void FindFoodScreen(Console& console, DataSet& dataSet);

}  // namespace mw
