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

using Sums = std::array<std::int64_t, NutrientCount>;

// What every stretch from a record to the end needs, worked out once for each
// state of the file: the sums of the line values of records 1 to k, the
// largest and smallest of those sums from k on (a running total of a stretch
// leaves 32 bits when one of them does, counted from the stretch's start),
// how many records up to k hold a value beyond 32 bits, and how many records
// up to k begin a new date after the record before.
struct StretchTable {
  std::uint64_t generation = 0;
  std::vector<Sums> sum, maxFrom, minFrom;
  std::vector<long> beyond, starts;
};

const StretchTable& stretchTable(const MealFile& meals) {
  static StretchTable t;
  const auto n = static_cast<std::size_t>(meals.count());
  if (t.generation == meals.generation() && t.sum.size() == n + 1) return t;
  t.sum.assign(n + 1, Sums{});
  t.beyond.assign(n + 1, 0);
  t.starts.assign(n + 1, 0);
  const std::string& bytes = meals.content();
  for (std::size_t k = 1; k <= n; ++k) {
    const std::string_view record = std::string_view(bytes).substr((k - 1) * MealRecord::Length, MealRecord::Length);
    bool tooWide = false;
    for (std::size_t i = 0; i < NutrientCount; ++i) {
      const Field f = MealNutrientFields[i];
      const double v =
          roundedLineValue(record.substr(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width)),
                           isPercentField(static_cast<int>(i)));
      const bool fits = v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
      tooWide = tooWide || !fits;
      t.sum[k][i] = t.sum[k - 1][i] + (fits ? static_cast<std::int64_t>(v) : 0);
    }
    t.beyond[k] = t.beyond[k - 1] + (tooWide ? 1 : 0);
    t.starts[k] = t.starts[k - 1] + (k > 1 && meals.date(static_cast<long>(k)) != meals.date(static_cast<long>(k - 1)));
  }
  t.maxFrom = t.sum;
  t.minFrom = t.sum;
  for (std::size_t k = n; k-- > 1;) {
    for (std::size_t i = 0; i < NutrientCount; ++i) {
      t.maxFrom[k][i] = std::max(t.maxFrom[k][i], t.maxFrom[k + 1][i]);
      t.minFrom[k][i] = std::min(t.minFrom[k][i], t.minFrom[k + 1][i]);
    }
  }
  t.generation = meals.generation();
  return t;
}

}  // namespace

DailyAverages computeDailyAverages(const MealFile& meals, long p) {
  const long n = meals.count();
  if (p >= n) raise(err::DivisionByZero, "averages of no record");
  DailyAverages result;
  result.from = std::string(meals.date(p + 1));  // error 63 for a position below 0
  result.to = std::string(meals.date(n));
  const StretchTable& t = stretchTable(meals);
  const auto from = static_cast<std::size_t>(p), last = static_cast<std::size_t>(n);
  if (t.beyond[last] != t.beyond[from]) raise(err::Overflow, "value does not fit a 32-bit integer");
  result.days = 1 + t.starts[last] - t.starts[from + 1];
  for (std::size_t i = 0; i < NutrientCount; ++i) {
    const std::int64_t base = t.sum[from][i];
    if (t.maxFrom[from + 1][i] - base > std::numeric_limits<std::int32_t>::max() ||
        t.minFrom[from + 1][i] - base < std::numeric_limits<std::int32_t>::min())
      raise(err::Overflow, "total beyond 32 bits");
    const double total = static_cast<double>(t.sum[last][i] - base);
    result.average[i] = toInt32(total / static_cast<double>(result.days));
  }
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
  review.putBack(s);
}

}  // namespace mw
