/*
 * A forward pass builds running totals over the records, then a backward pass turns copies of the
 * sums into the extremes from each record on. The sum of records a to n is then sum[n] - sum[a -
 * 1], without reading the records again.
 */
#include "store/meal_stretches.h"

#include <algorithm>
#include <limits>

#include "store/meal_value.h"

namespace mw {

MealStretches mealStretchesOf(std::string_view bytes) {
  MealStretches t;
  const std::size_t n = bytes.size() / MealRecord::Length;
  t.sum.assign(n + 1, MealStretches::Sums{});
  t.beyond.assign(n + 1, 0);
  t.starts.assign(n + 1, 0);
  auto record = [&](std::size_t k) { return bytes.substr((k - 1) * MealRecord::Length, MealRecord::Length); };
  auto date = [&](std::size_t k) { return record(k).substr(MealRecord::MealDate.offset, MealRecord::MealDate.width); };
  for (std::size_t k = 1; k <= n; ++k) {
    const std::string_view r = record(k);
    bool tooWide = false;
    for (std::size_t i = 0; i < NutrientCount; ++i) {
      const Field f = MealNutrientFields[i];
      // The six percent fields lose a trailing "% " before they are read.
      const double v = roundedLineValue(r.substr(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width)),
                                        static_cast<int>(i) >= VitaminA);
      const bool fits = v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
      // A record counts once in `beyond`, however many of its values are too wide. Such a value
      // adds 0 to the sum, as its cast could overflow.
      tooWide = tooWide || !fits;
      t.sum[k][i] = t.sum[k - 1][i] + (fits ? static_cast<std::int64_t>(v) : 0);
    }
    t.beyond[k] = t.beyond[k - 1] + (tooWide ? 1 : 0);
    // Record 1 has none before it and adds nothing: dates A, A, B give 0, 0, 1.
    t.starts[k] = t.starts[k - 1] + (k > 1 && date(k) != date(k - 1));
  }
  t.maxFrom = t.sum;
  t.minFrom = t.sum;
  // Entry k + 1 is final before k uses it: sums 5, 3, 9 give largest 9, 9, 9 and smallest 3, 3, 9.
  for (std::size_t k = n; k-- > 1;) {
    for (std::size_t i = 0; i < NutrientCount; ++i) {
      t.maxFrom[k][i] = std::max(t.maxFrom[k][i], t.maxFrom[k + 1][i]);
      t.minFrom[k][i] = std::min(t.minFrom[k][i], t.minFrom[k + 1][i]);
    }
  }
  return t;
}

}  // namespace mw
