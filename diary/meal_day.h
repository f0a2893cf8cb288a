#pragma once
// The meal-day screen: the header with the date of entry and the column
// titles, the grid of 15 meal lines (rows 7 to 21) and the day totals on
// row 23. The past-entry check lists stored lines on it and a new meal line
// is added to it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/data_set.h"
#include "store/shown_values.h"
#include "terminal/console.h"

namespace mw {

inline constexpr int FirstLineRow = 7;
inline constexpr int LastLineRow = 21;
inline constexpr int TotalsRow = 23;

// The titles of the seven value columns on row 5, on the meal-day screen
// and over the review's daily totals alike.
struct ColumnTitle {
  int column;
  std::string_view text;
};
inline constexpr std::array<ColumnTitle, 7> ValueColumnTitles{{{13, " Calories "},
                                                               {25, " Sat. Fat "},
                                                               {36, " Chol "},
                                                               {44, " Sodium "},
                                                               {54, " Fiber "},
                                                               {62, " Sugars "},
                                                               {71, " Protein "}}};

// Clears the screen in 7 on 1, draws rows 1 to 5 (light shade, the hints of
// row 2, the date of entry, the column titles), then the grid and the
// date's note on row 24.
void MealDayHeader(Console& console, DataSet& dataSet, const std::string& date);

// Rows 6 to 22 in 7 on 1: the top line of the grid, 15 empty meal lines
// between the column lines, the bottom line.
void MealDayGrid(Console& console);

// A meal line on `row` in the current colours: the first 10 characters of
// the item name at column 2 and the values by "#,###" at their columns.
void WriteMealLine(Console& console, int row, const std::string& itemName, const ShownValues& values);

// The day totals on row 23 at the value columns.
void WriteDayTotals(Console& console, const ShownValues& totals);

// Row 25 of meal entry's meal-day screen, in 7 on 5: the keys besides Ins
// and Esc (the same again, quick add, the note, the recent foods).
void DrawDayKeys(Screen& screen);

}  // namespace mw
