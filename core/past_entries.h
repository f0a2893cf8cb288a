#pragma once
// The lines already stored for the date being entered, listed 15 to a page
// on the meal-day screen with their running day totals.
#include <string>

#include "terminal/console.h"

namespace mw {

// Lists the meal lines of <dataSet>.mfl whose MealDate is the date in
// date.tmp, in file order. Leaves `listRow` on the row of the last written
// line (untouched when the date has none) and, when the listing reached the
// end, writes the day totals to total.tmp. `answer` comes back "ESC" when the
// user is done with the date, "YES" when Ins was pressed at the end of a
// paged listing, otherwise unchanged.
void CheckPastEntries(Console& console, const std::string& dataSet, int& listRow, std::string& answer);

}  // namespace mw
