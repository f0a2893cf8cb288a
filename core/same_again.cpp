/*
 * Repeats the last line of a date by reading its record and handing it to AppendDayLine.
 */
#include "core/same_again.h"

#include "core/meal_entry.h"
#include "store/meal_file.h"
#include "store/records.h"
#include "ui/tell_box.h"

namespace mw {

void SameAgain(Console& console, DataSet& dataSet, const std::string& date, int& listRow, ShownValues& totals,
               SavedScreen& mealDay) {
  Screen& s = console.screen();
  const MealFile& meals = dataSet.meals().refresh();
  long last = 0;
  // Position 0 means no further match. With lines at 3 and 7 the search resumes at 4, then at 8,
  // and last ends as 7.
  for (long pos = meals.findDate(date); pos != 0; pos = meals.findDate(date, pos + 1)) last = pos;
  if (last == 0) {
    TellInBox(console, {"There is no line of " + date + " to eat again yet:", "Ins adds one."});
    mealDay.putBack(s);
    return;
  }
  const MealRecord line = meals.record(last);
  AppendDayLine(console, dataSet, listRow, line, totals);
  // Taken after the append, so a later putBack shows the new line too.
  mealDay = SavedScreen(s);
}

}  // namespace mw
