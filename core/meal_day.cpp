/*
 * Paints the day's meal-entry screen: the header, an empty grid, and the lines and totals written
 * into it. The header draws the grid itself, so it has to come before any line is written. Column
 * positions are fixed numbers shared by the functions, and the grid's runs and the value columns
 * must be changed together.
 */
#include "core/meal_day.h"

#include "base/numbers.h"
#include "core/day_note.h"
#include "ui/char_run.h"

namespace mw {

namespace {

// Start columns of the shown values, in the order of `ShownValues`. Each five-character number
// stays between two column lines: the first fills columns 16 to 20, between the lines at 12 and
// 24.
constexpr std::array<int, 7> ValueColumns{16, 28, 36, 45, 54, 63, 72};

struct Title {
  int column;
  const char* text;
};
constexpr Title Titles[] = {{3, " Item "},    {13, " Calories "}, {25, " Sat. Fat "}, {36, " Chol "},
                            {44, " Sodium "}, {54, " Fiber "},    {62, " Sugars "},   {71, " Protein "}};

// Widths of the runs between the column lines of the grid.
constexpr std::array<int, 8> Runs{11, 11, 9, 8, 8, 8, 8, 10};

// The eight runs add up to 73 and the seven joints bring the line to 80, the full width of the
// screen.
std::string gridLine(int fill, int joint) {
  std::string line;
  for (std::size_t i = 0; i < Runs.size(); ++i) {
    if (i > 0) line += static_cast<char>(joint);
    line += charRun(fill, Runs[i]);
  }
  return line;
}

}  // namespace

void MealDayHeader(Console& console, DataSet& dataSet, const std::string& date) {
  Screen& s = console.screen();
  s.setColours(7, 1);
  s.clear();
  for (int r = 1; r <= 5; ++r) s.writeAt(r, 1, charRun(176, 80));
  s.writeAt(2, 2, " INS to add ");
  s.writeAt(2, 27, " Meal Entry for : " + dataSet.name() + " ");
  s.writeAt(2, 67, " ESC to exit ");
  s.setColours(8, 0);
  s.writeAt(3, 1, " Date of entry " + charRun(196, 55) + " " + date + " ");
  s.setColours(7, 4);
  for (const Title& t : Titles) s.writeAt(5, t.column, t.text);
  MealDayGrid(console);
  DrawDayNote(console, dataSet, date);
}

// Covers the line rows with blank cells, so it also wipes any meal lines standing there.
void MealDayGrid(Console& console) {
  Screen& s = console.screen();
  s.setColours(7, 1);
  s.writeAt(6, 1, gridLine(196, 194));
  const std::string empty = gridLine(' ', 179);
  for (int r = FirstLineRow; r <= LastLineRow; ++r) s.writeAt(r, 1, empty);
  s.writeAt(22, 1, gridLine(196, 193));
}

void WriteMealLine(Console& console, int row, const std::string& itemName, const ShownValues& values) {
  Screen& s = console.screen();
  // Ten characters from column 2 end at column 11, just before the first column line. A shorter
  // name does not erase the rest of a longer one already on the row.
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
  // Padding to 80 carries the background colour across the whole row.
  line.resize(80, ' ');
  s.writeAt(25, 1, line, 7, 5);
  s.setColours(7, 1);
}

}  // namespace mw
