#pragma once
// The overall daily averages: calories and the thirteen nutrients averaged
// per day (one run of records with the same date) over the records after a
// position up to the end of the meal file, shown in a window over the table.
#include <array>
#include <cstdint>
#include <string>

#include "store/data_set.h"
#include "store/meal_file.h"
#include "store/records.h"
#include "terminal/console.h"

namespace mw {

struct DailyAverages {
  std::string from, to;  // dates of the first and the last record of the stretch
  long days = 0;
  std::array<std::int32_t, NutrientCount> average{};
};

// The averages of records p + 1 to the last; error 11 when that is no record.
// What the stretches need is kept by the meal file's owner (stretches()).
DailyAverages computeDailyAverages(const MealFile& meals, long p);

// Computes and shows the averages of records p + 1 onwards, waits for ESC and
// puts the screen back as it was.
void OverallAverages(Console& console, DataSet& dataSet, long p);

}  // namespace mw
