#include "core/overall_averages.h"

#include "base/error.h"
#include "base/numbers.h"
#include "core/date_page.h"
#include "terminal/keys.h"
#include "ui/framed_window.h"
#include "ui/message_box.h"
#include "ui/saved_screen.h"

namespace mw {

namespace {

// The six percent fields lose a trailing "% " before they are read.
bool isPercentField(int nutrient) { return nutrient >= VitaminA; }

struct AverageLine {
  int row, col;
  const char* label;
  const char* unit;
};

constexpr AverageLine Lines[NutrientCount] = {
    {10, 15, "Calories.......", ""},   {11, 15, "Saturated Fat..", "g"}, {12, 15, "Cholesterol....", "mg"},
    {13, 15, "Sodium.........", "mg"}, {14, 15, "Dietary Fiber..", "g"}, {15, 15, "Sugar..........", "g"},
    {16, 15, "Protein........", "g"},  {17, 15, "Carbohydrates..", "g"}, {10, 43, "Vitamin A......", "%"},
    {11, 43, "Vitamin C......", "%"},  {12, 43, "Calcium........", "%"}, {13, 43, "Iron...........", "%"},
    {14, 43, "Thiamin........", "%"},  {15, 43, "Niacin.........", "%"},
};

}  // namespace

DailyAverages computeDailyAverages(const RecordFile& meals, long p) {
  DailyAverages result;
  std::array<std::int32_t, NutrientCount> totals{};
  const long n = meals.count();
  std::string current;
  for (long pos = p + 1; pos <= n; ++pos) {
    MealRecord record(meals.read(pos));
    std::string date = record.get(MealRecord::MealDate);
    if (pos == p + 1) result.from = date;
    if (result.days == 0 || date != current) ++result.days;
    current = date;
    for (int i = 0; i < NutrientCount; ++i)
      totals[i] = addTotal(totals[i], lineValue(record, MealNutrientFields[i], isPercentField(i)));
  }
  if (result.days == 0) raise(err::DivisionByZero, "averages of no record");
  result.to = current;
  for (int i = 0; i < NutrientCount; ++i)
    result.average[i] = toInt32(static_cast<double>(totals[i]) / static_cast<double>(result.days));
  return result;
}

void OverallAverages(Console& console, const std::string& dataSet, long p) {
  Screen& s = console.screen();
  const SavedScreen review(s);
  MessageBox(console);
  s.writeAt(12, 25, "Calculating Overall");
  s.writeAt(14, 25, "              Daily Averages........");
  console.flush();
  DailyAverages averages;
  {
    RecordFile meals(mealFile(dataSet), MealRecord::Length);
    averages = computeDailyAverages(meals, p);
  }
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
