/*
 * Shows the second table of a review page, carbohydrate to niacin, for the dates that start at the
 * given record. It shares the frame, the page listing and the line writer with the totals table,
 * differing in headings and columns. The result tells ReviewScreen whether to draw the totals
 * again or to end as well.
 */
#include "core/vitamin_table.h"

#include "core/overall_averages.h"
#include "core/review_screen.h"
#include "store/meal_file.h"
#include "store/records.h"
#include "terminal/keys.h"

namespace mw {

void DrawVitaminFrame(Console& console, const DataSet& dataSet) {
  DrawIntakeFrame(console, dataSet,
                  {{3, " Date "},
                   {13, " Carbohyd "},
                   {26, " Vit A "},
                   {35, " Vit C "},
                   {43, " Calcium "},
                   {54, " Iron "},
                   {61, " Thiamin "},
                   {72, " Niacin "}});
}

void ShowVitaminLine(Console& console, int row, const std::string& date, const LineTotals& totals) {
  WriteDateLine(console.screen(), row, date, totals, VitaminColumns);
}

VitaminTableEnd VitaminTable(Console& console, DataSet& dataSet, long start) {
  Screen& s = console.screen();
  DrawVitaminFrame(console, dataSet);
  // Has to follow the frame, whose drawing clears the screen.
  s.writeAt(3, 3, " \x11\xC4 more", 7, 5);
  s.setColours(7, 1);
  DatePage page;
  const MealFile& meals = dataSet.meals().refresh();
  // With no records the table stays empty and page keeps its default state, but the keys still
  // work.
  if (meals.count() > 0)
    page = listDatePage(meals, start, VitaminColumns, [&](int row, const std::string& date, const LineTotals& totals) {
      ShowVitaminLine(console, row, date, totals);
    });
  for (;;) {
    const std::string k = console.waitKey();
    if (k == key::Esc) return VitaminTableEnd::LeaveReview;
    switch (key::code(k)) {
      case keycode::Left: return VitaminTableEnd::BackToTotals;
      // A full page passes on where it stopped, any other page 0, the same rule as in
      // ReviewScreen. The loop then waits for the next key without listing the page again.
      case keycode::F8: OverallAverages(console, dataSet, page.full() ? page.stop : 0); break;
      default: break;
    }
  }
}

}  // namespace mw
