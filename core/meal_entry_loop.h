#pragma once
// Meal entry as the main menu starts it: dates one after another, then the
// offer to sort the meal file.
#include <string>

#include "diary/sortfile.h"
#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

// Asks for a date and runs meal entry for it until the date prompt is left
// or "Would you like to enter another date?" is answered N; then "Would you
// like to SORT Files ?" and, on Y, sorts <dataSet>.mfl by its dates.
void MealEntryLoop(Console& console, DataSet& dataSet, const SortPlatform& platform = SortPlatform::system());

}  // namespace mw
