#include "core/overall_averages.h"

#include <limits>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/numbers.h"
#include "core/date_page.h"
#include "terminal/keys.h"
#include "ui/framed_window.h"
#include "ui/message_box.h"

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

namespace {

// A line value that does not fit 32 bits: error 6 when it is counted.
constexpr std::int64_t Beyond = std::numeric_limits<std::int64_t>::min();

using RecordValues = std::array<std::int64_t, NutrientCount>;

// The 14 line values of every record, as lineValue reads them.
const std::vector<RecordValues>& lineValues(const MealFile& meals) {
  static std::uint64_t generation = 0;
  static std::vector<RecordValues> values;
  const auto n = static_cast<std::size_t>(meals.count());
  if (generation == meals.generation() && values.size() == n) return values;
  values.assign(n, RecordValues{});
  const std::string& bytes = meals.content();
  for (std::size_t k = 0; k < n; ++k) {
    const std::string_view record = std::string_view(bytes).substr(k * MealRecord::Length, MealRecord::Length);
    for (int i = 0; i < NutrientCount; ++i) {
      const Field f = MealNutrientFields[i];
      const double v = roundedLineValue(
          record.substr(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width)), isPercentField(i));
      const bool fits = v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
      values[k][static_cast<std::size_t>(i)] = fits ? static_cast<std::int64_t>(v) : Beyond;
    }
  }
  generation = meals.generation();
  return values;
}

}  // namespace

DailyAverages computeDailyAverages(const MealFile& meals, long p) {
  DailyAverages result;
  const long n = meals.count();
  if (p >= n) raise(err::DivisionByZero, "averages of no record");
  const std::vector<RecordValues>& values = lineValues(meals);
  std::array<std::int64_t, NutrientCount> totals{};
  std::string_view current;
  for (long pos = p + 1; pos <= n; ++pos) {
    const std::string_view date = meals.date(pos);
    if (result.days == 0 || date != current) ++result.days;
    current = date;
    const RecordValues& v = values[static_cast<std::size_t>(pos - 1)];
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (v[i] == Beyond) raise(err::Overflow, "value does not fit a 32-bit integer");
      totals[i] += v[i];
      if (totals[i] > std::numeric_limits<std::int32_t>::max() || totals[i] < std::numeric_limits<std::int32_t>::min())
        raise(err::Overflow, "total beyond 32 bits");
    }
  }
  result.from = std::string(meals.date(p + 1));
  result.to = std::string(current);
  for (int i = 0; i < NutrientCount; ++i)
    result.average[i] = toInt32(static_cast<double>(totals[i]) / static_cast<double>(result.days));
  return result;
}

void OverallAverages(Console& console, const std::string& dataSet, long p) {
  Screen& s = console.screen();
  s.copyPage(0, 1);
  MessageBox(console);
  s.writeAt(12, 25, "Calculating Overall");
  s.writeAt(14, 25, "              Daily Averages........");
  console.flush();
  DailyAverages averages;
  averages = computeDailyAverages(mealFileOwner(mealFile(dataSet)).refresh(), p);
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
  s.copyPage(1, 0);
}

}  // namespace mw
