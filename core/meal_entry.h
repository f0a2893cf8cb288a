#pragma once
// Meal entry for one date: the lines already stored for it, then Ins to
// pick a food, the amount eaten, and the new meal line appended to the meal
// file and shown with the day totals.
#include <string>

#include "store/data_set.h"
#include "store/handoff.h"
#include "store/records.h"
#include "terminal/console.h"

namespace mw {

// Runs the meal-entry screen for the date (as stored, 8 characters) on the
// data set's files until the user presses Esc. Also the meal-day editor's
// way to add an item.
void MealEntry(Console& console, DataSet& dataSet, const std::string& date);

// Scales the food item's values by `factor` (rounded to whole numbers,
// halves to even; ".1% " and " %  " in a percent field count as 0), adds the
// seven shown values to `totals` and writes them to total.tmp, writes the line on the
// next list row (row 7 of a fresh grid after row 21) with the totals on row
// 23, and appends the MealRecord with `amount` cut to 5 characters. A value
// or total outside 16 bits, a value too wide for its field, or a meal file
// already holding 32,767 records is error 6 before anything is written.
void AddMealLine(Console& console, DataSet& dataSet, const std::string& date, int& listRow, float factor,
                 FoodItemRecord& item, const std::string& amount, ShownValues& totals);

}  // namespace mw
