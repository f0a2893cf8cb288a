#pragma once
// The seven values the meal-day screen shows for a meal line and for a
// day: Calories, SatFat, Cholesterol, Sodium, Fiber, Sugars and Protein, as
// 16-bit whole numbers (total.tmp holds a day's).
#include <array>
#include <cstdint>

#include "base/numbers.h"

namespace mw {

using ShownValues = std::array<std::int16_t, 7>;

// The values of a line added into a day's totals, one by one: error 6 when
// one leaves 16 bits (those before it are added already).
inline void addShownValues(ShownValues& totals, const ShownValues& line) {
  for (std::size_t k = 0; k < totals.size(); ++k) totals[k] = addInt16(totals[k], line[k]);
}

}  // namespace mw
