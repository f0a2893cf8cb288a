#pragma once
// The offer to sort the meal file after lines were added to it: meal entry
// makes it, and so do the copy of a date and the merge of a conflict copy.
#include <string>

#include "diary/sortfile.h"
#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

// Meal entry's yes/no question in the message box (row 12 from column 23,
// "(Y/N)" under it); true for Y.
bool AskInMealEntryBox(Console& console, const std::string& question);

// "Would you like to SORT Files ?" and, on Y, the sort of <dataSet>.mfl by
// its dates, as meal entry offers it after new lines.
void OfferMealSort(Console& console, DataSet& dataSet, const SortPlatform& platform);

}  // namespace mw
