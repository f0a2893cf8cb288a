/*
 * Turns meal records into date lines with seven totals, and writes such lines. listDatePage walks
 * the records backwards, adds each one to the running totals and passes a finished date to the
 * callback. Totals, fields, columns and patterns are matched by index alone, so a line must be
 * written with the same TableColumns it was listed with. A page's stop is the start of the page
 * after it.
 */
#include "core/date_page.h"

#include <algorithm>

#include "base/error.h"
#include "base/numbers.h"

namespace mw {

const TableColumns TotalsColumns{{MealRecord::Calories, MealRecord::SatFat, MealRecord::Cholesterol, MealRecord::Sodium,
                                  MealRecord::Fiber, MealRecord::Sugars, MealRecord::Protein},
                                 {false, false, false, false, false, false, false},
                                 {16, 28, 35, 44, 54, 63, 72},
                                 {"##,###", "#,###g", "##,###mg", "##,###mg", "#,###g", "#,###g", "#,###g"}};

const TableColumns VitaminColumns{{MealRecord::Carbohydrates, MealRecord::VitaminA, MealRecord::VitaminC,
                                   MealRecord::Calcium, MealRecord::Iron, MealRecord::Thiamin, MealRecord::Niacin},
                                  {false, true, true, true, true, true, true},
                                  {16, 28, 35, 44, 54, 63, 72},
                                  {"#,###g", "#,###%", "#,###%", "#,###%", "#,###%", "#,###%", "#,###%"}};

void writeDateLine(Screen& screen, int row, const std::string& date, const LineTotals& totals,
                   const TableColumns& columns) {
  screen.setColours(7, 1);
  screen.writeAt(row, 2, date);
  for (std::size_t i = 0; i < totals.size(); ++i)
    screen.writeAt(row, columns.columns[i], formatNumber(columns.patterns[i], totals[i]));
}

DatePage listDatePage(const MealFile& meals, long start, const TableColumns& columns, const ShowLine& show) {
  DatePage page;
  page.firstRead = std::min(start, meals.count());
  LineTotals totals{};
  std::string current;
  bool haveDate = false;
  int row = 6;
  // The row is raised before it is used, so the first line lands on row 7.
  auto finish = [&] {
    ++row;
    show(row, current, totals);
    totals.fill(0);
  };
  for (long pos = page.firstRead; pos >= 1; --pos) {
    const MealRecord record = meals.record(pos);
    std::string date = record.get(MealRecord::MealDate);
    if (haveDate && date != current) finish();
    current = date;
    haveDate = true;
    for (std::size_t i = 0; i < totals.size(); ++i)
      totals[i] = addTotal(totals[i], lineValue(record, columns.fields[i], columns.percent[i]));
    if (pos == 1) {
      finish();
      page.stop = 1;
      break;
    }
    // Row 20 is filled only once the first record of the next date has been read. That record is
    // in the totals but not shown; stop points at it, so the next page reads it again.
    if (row == 20) {
      page.stop = pos;
      break;
    }
  }
  return page;
}

}  // namespace mw
