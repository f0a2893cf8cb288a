/*
 * Draws the meal-day screen in separate pieces, so that meal entry and other screens can share its
 * layout. MealDayHeader comes first, since it clears the screen; lines and totals are then written
 * over the grid in the colours the caller has set. Names and values share one set of columns.
 */
#include "diary/meal_day.h"

#include "base/numbers.h"
#include "diary/day_note.h"
#include "ui/char_run.h"
#include "ui/shaded_top.h"
#include "ui/table_grid.h"

namespace mw {

namespace {

// Entry i is the column of value i, for lines and totals alike.
constexpr std::array<int, 7> ValueColumns{16, 28, 36, 45, 54, 63, 72};

}  // namespace

void MealDayHeader(Console& console, DataSet& dataSet, const std::string& date) {
  DrawShadedTop(console);
  Screen& s = console.screen();
  s.writeAt(2, 2, " INS to add ");
  s.writeAt(2, 27, " Meal Entry for : " + dataSet.name() + " ");
  s.writeAt(2, 67, " ESC to exit ");
  s.setColours(8, 0);
  // With a date of 8 characters the row is exactly full: 15 + 55 + 1 + 8 + 1 = 80.
  s.writeAt(3, 1, " Date of entry " + charRun(196, 55) + " " + date + " ");
  s.setColours(7, 4);
  s.writeAt(5, 3, " Item ");
  for (const ColumnTitle& t : ValueColumnTitles) s.writeAt(5, t.column, t.text);
  MealDayGrid(console);
  DrawDayNote(console, dataSet, date);
}

void MealDayGrid(Console& console) { DrawTableGrid(console.screen(), FirstLineRow - 1, LastLineRow + 1); }

void WriteMealLine(Console& console, int row, const std::string& itemName, const ShownValues& values) {
  Screen& s = console.screen();
  // Ends at column 11 at the latest, clear of the first value at 16. A shorter name is not padded,
  // so the row should be empty beforehand.
  s.writeAt(row, 2, itemName.substr(0, 10));
  for (std::size_t i = 0; i < values.size(); ++i) s.writeAt(row, ValueColumns[i], formatNumber("#,###", values[i]));
}

void WriteDayTotals(Console& console, const ShownValues& totals) {
  Screen& s = console.screen();
  for (std::size_t i = 0; i < totals.size(); ++i)
    s.writeAt(TotalsRow, ValueColumns[i], formatNumber("#,###", totals[i]));
}

void DrawDayKeys(Screen& s) {
  std::string line = " A the same again   C quick add   N the note   in the food list: F2 recent foods";
  line.resize(80, ' ');
  s.writeAt(25, 1, line, 7, 5);
  s.setColours(7, 1);
}

}  // namespace mw
