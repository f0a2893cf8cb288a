/*
 * Averages the nutrients per day from record p + 1 to the end of the meal file and shows them in a
 * window. The computation adds up no records itself: it subtracts entries of the running tables
 * that stretches() supplies, so its cost does not grow with the stretch. OverallAverages refreshes
 * the file, computes, draws and restores the screen.
 */
#include "core/overall_averages.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/numbers.h"
#include "core/date_page.h"
#include "terminal/keys.h"
#include "ui/framed_window.h"
#include "ui/message_box.h"
#include "ui/saved_screen.h"

namespace mw {

namespace {

struct AverageLine {
  int row, col;
  const char* label;
  const char* unit;
};

// Entry i labels average[i], so the order here must follow the nutrient numbering.
constexpr AverageLine Lines[NutrientCount] = {
    {10, 15, "Calories.......", ""},   {11, 15, "Saturated Fat..", "g"}, {12, 15, "Cholesterol....", "mg"},
    {13, 15, "Sodium.........", "mg"}, {14, 15, "Dietary Fiber..", "g"}, {15, 15, "Sugar..........", "g"},
    {16, 15, "Protein........", "g"},  {17, 15, "Carbohydrates..", "g"}, {10, 43, "Vitamin A......", "%"},
    {11, 43, "Vitamin C......", "%"},  {12, 43, "Calcium........", "%"}, {13, 43, "Iron...........", "%"},
    {14, 43, "Thiamin........", "%"},  {15, 43, "Niacin.........", "%"},
};

}  // namespace

DailyAverages computeDailyAverages(const MealFile& meals, long p) {
  const long n = meals.count();
  if (p >= n) raise(err::DivisionByZero, "averages of no record");
  DailyAverages result;
  // A negative p fails here, before the casts below could turn it into a huge index.
  result.from = std::string(meals.date(p + 1));  // error 63 for a position below 0
  result.to = std::string(meals.date(n));
  const MealStretches& t = meals.stretches();
  const auto from = static_cast<std::size_t>(p), last = static_cast<std::size_t>(n);
  if (t.beyond[last] != t.beyond[from]) raise(err::Overflow, "value does not fit a 32-bit integer");
  // The first record counts as day one even if its run of equal dates began before it. For p = 2
  // and records 3 to 6 dated A, A, B, C, two runs start after record 3, giving 1 + 2 = 3 days.
  result.days = 1 + t.starts[last] - t.starts[from + 1];
  for (std::size_t i = 0; i < NutrientCount; ++i) {
    const std::int64_t base = t.sum[from][i];
    // Tests the running total after every record of the stretch, not just the final one: a total
    // that passes the 32-bit limit midway is an error even if later values bring it back.
    if (t.maxFrom[from + 1][i] - base > std::numeric_limits<std::int32_t>::max() ||
        t.minFrom[from + 1][i] - base < std::numeric_limits<std::int32_t>::min())
      raise(err::Overflow, "total beyond 32 bits");
    const double total = static_cast<double>(t.sum[last][i] - base);
    result.average[i] = toInt32(total / static_cast<double>(result.days));
  }
  return result;
}

void OverallAverages(Console& console, DataSet& dataSet, long p) {
  Screen& s = console.screen();
  // Saved before the message box is drawn, so putting it back removes both the box and the window.
  const SavedScreen review(s);
  MessageBox(console);
  s.writeAt(12, 25, "Calculating Overall");
  s.writeAt(14, 25, "              Daily Averages........");
  console.flush();
  DailyAverages averages;
  averages = computeDailyAverages(dataSet.meals().refresh(), p);
  FramedWindow(console, 2);
  s.writeAt(6, 24, " Overall Daily Intake Averages ");
  s.writeAt(7, 26, " From " + averages.from + " to " + averages.to);
  for (int i = 0; i < NutrientCount; ++i) {
    const AverageLine& line = Lines[i];
    s.writeAt(line.row, line.col, line.label);
    s.writeNumber(static_cast<long long>(averages.average[i]));
    s.write(line.unit);
  }
  while (console.waitKey() != key::Esc) {
  }
  review.putBack(s);
}

}  // namespace mw
