#pragma once
// What every stretch of a meal file from a record to its end needs for its
// daily averages, worked out in one pass over the records: the sums of the
// line values of records 1 to k, the largest and smallest of those sums from
// k on (a running total of a stretch leaves 32 bits when one of them does,
// counted from the stretch's start), how many records up to k hold a value
// beyond 32 bits, and how many records up to k begin a new date after the
// record before. Index k runs from 0 (no record) to the record count.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "store/records.h"

namespace mw {

struct MealStretches {
  using Sums = std::array<std::int64_t, NutrientCount>;
  std::vector<Sums> sum, maxFrom, minFrom;
  std::vector<long> beyond, starts;
};

// The table of the whole records in `mealFileBytes`.
MealStretches mealStretchesOf(std::string_view mealFileBytes);

}  // namespace mw
