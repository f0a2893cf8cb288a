#pragma once
// The same again: the date's last line (the one just added, or the last one
// listed) eaten once more, appended with its amount and values unchanged.
#include <string>

#include "store/data_set.h"
#include "store/handoff.h"
#include "store/shown_values.h"
#include "terminal/console.h"
#include "ui/saved_screen.h"

namespace mw {

// Appends a copy of the last line of `date` in the meal file (lines are
// appended, so the last one added is the last one) under the same date, as
// AppendDayLine does, and keeps the meal-day screen with it in `mealDay`.
// A date without lines says so and changes nothing. The day totals are
// checked first: beyond 16 bits it is error 6, nothing written.
void SameAgain(Console& console, DataSet& dataSet, const std::string& date, int& listRow, ShownValues& totals,
               SavedScreen& mealDay);

}  // namespace mw
