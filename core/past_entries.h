#pragma once
// The lines already stored for the date being entered, listed 15 to a page
// on the meal-day screen with their running day totals.
#include <string>

#include "store/data_set.h"
#include "store/handoff.h"
#include "terminal/console.h"

namespace mw {

// How the listing of a date's stored lines ended.
enum class PastEntriesEnd {
  Listed,    // all on one page, or the date has none: the user goes on adding
  Done,      // Esc: the user is done with the date
  AddPaged,  // Ins at the end of a paged listing (PgUp there lists it again)
};

// Lists the meal lines of <dataSet>.mfl whose MealDate is `date`, in file
// order. Leaves `listRow` on the row of the last written line (untouched
// when the date has none) and, when the listing reached the end, sets
// `totals` to the day totals and writes them to total.tmp.
PastEntriesEnd CheckPastEntries(Console& console, DataSet& dataSet, const std::string& date, int& listRow,
                                ShownValues& totals);

}  // namespace mw
