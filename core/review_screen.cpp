#include "core/review_screen.h"

#include <limits>

#include "core/meal_day_editor.h"
#include "core/meal_deletion.h"
#include "core/overall_averages.h"
#include "core/vitamin_table.h"
#include "diary/meal_day.h"
#include "store/meal_file.h"
#include "store/records.h"
#include "terminal/keys.h"
#include "ui/ask_date.h"
#include "ui/message_box.h"
#include "ui/shaded_top.h"
#include "ui/table_grid.h"

namespace mw {

namespace {

// The review lists from the last record however long the file is.
constexpr long FromTheEnd = std::numeric_limits<long>::max();

enum class Next { Restart, List };

// The F1 prompt: a date typed into the masked field, or false on escape.
bool askReviewDate(Console& console, std::string& date) {
  const std::optional<std::string> asked =
      AskDate(console, {12, 29, "Enter Date to View : "}, {18, 53, " ESC to exit "}, {.column = 31});
  if (!asked) return false;
  date = *asked;
  return true;
}

}  // namespace

void DrawIntakeFrame(Console& console, const DataSet& dataSet, const std::vector<Heading>& headings) {
  DrawShadedTop(console);
  Screen& s = console.screen();
  s.writeAt(2, 25, " Intake Average for : " + dataSet.name() + " ");
  for (const auto& [col, text] : headings) s.writeAt(5, col, text, 7, 4);
  s.writeAt(2, 67, " ESC to exit ");
  DrawTableGrid(s, 6, 21);
  s.writeAt(23, 1, "  Press ");
  s.writeAt(23, 9, " F8 ", 4, 7);
  s.writeAt(23, 13, " for Overall Daily Averages.", 7, 1);
}

void DrawTotalsFrame(Console& console, const DataSet& dataSet) {
  std::vector<Heading> headings{{3, " Date "}};
  for (const ColumnTitle& t : ValueColumnTitles) headings.emplace_back(t.column, t.text);
  DrawIntakeFrame(console, dataSet, headings);
  console.screen().writeAt(2, 2, " DEL to delete ", 7, 4);
  console.screen().setColours(7, 1);
}

void ShowTotalsLine(Console& console, int row, const std::string& date, const LineTotals& totals) {
  WriteDateLine(console.screen(), row, date, totals, TotalsColumns);
}

void ReviewScreen(Console& console, DataSet& dataSet) {
  Screen& s = console.screen();
  // Starting positions of the pages from the first to the shown one.
  std::vector<long> stack;
  long start = FromTheEnd;
  for (;;) {
    stack.push_back(start);
    DrawTotalsFrame(console, dataSet);
    s.writeAt(3, 71, " more \xC4\x10 ", 7, 5);
    s.writeAt(4, 27, " Press F1 to view a Date ");
    s.setColours(7, 1);

    // Every page shows the file as it is now (the editor and the deletions change it).
    const MealFile& meals = dataSet.meals().refresh();
    const std::uint64_t listed = meals.generation();
    if (meals.count() == 0) {
      MessageBox(console);
      s.writeAt(12, 27, "No Meal Data has been entered.");
      s.writeAt(14, 22, "Enter data in Meal Entry section first.");
      console.pause(5);
      return;
    }
    const DatePage page =
        listDatePage(meals, start, TotalsColumns, [&](int row, const std::string& date, const LineTotals& totals) {
          ShowTotalsLine(console, row, date, totals);
        });
    if (page.full()) s.writeAt(3, 2, " \x19   for more. ", 7, 5);

    Next next = Next::List;
    for (bool waiting = true; waiting;) {
      if (stack.size() > 1) s.writeAt(3, 4, " \x18 for more. ", 7, 5);
      s.setColours(7, 1);
      const std::string k = console.waitKey();
      if (k == key::Esc) return;
      waiting = false;
      switch (key::code(k)) {
        case keycode::F1: {  // a date into the editor
          std::string date;
          if (askReviewDate(console, date)) MealDayEditor(console, dataSet, date);
          next = Next::Restart;
          break;
        }
        case keycode::F8:  // the averages from this page's dates to the end of the file
          OverallAverages(console, dataSet, page.full() ? page.stop : 0);
          waiting = true;
          break;
        case keycode::Up:  // the previous page
          if (stack.size() < 2) {
            waiting = true;
            break;
          }
          start = stack[stack.size() - 2];
          stack.resize(stack.size() - 2);
          break;
        case keycode::Right: {  // the second table of the same page
          const VitaminTableEnd result = VitaminTable(console, dataSet, page.firstRead);
          stack.pop_back();
          if (result == VitaminTableEnd::LeaveReview) return;
          break;
        }
        case keycode::Down:  // the next page
          if (!page.full()) {
            waiting = true;
            break;
          }
          start = page.stop;
          break;
        case keycode::Del:  // a whole date
          DeleteDate(console, dataSet, listed);
          next = Next::Restart;
          break;
        default: waiting = true;
      }
    }
    if (next == Next::Restart) {
      stack.clear();
      start = FromTheEnd;
    }
  }
}

}  // namespace mw
