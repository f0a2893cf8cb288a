#pragma once
// The foods of the diary's most recent meal lines: what meal entry offers
// first, since most of a day is eaten again from the days before.
#include <cstddef>
#include <string>
#include <vector>

#include "store/food_bank.h"
#include "store/meal_file.h"

namespace mw {

struct RecentFood {
  long record = 0;     // its record in the food bank (names and items alike)
  std::string date;    // the MealDate of its newest line
  std::string amount;  // that line's Amount, without the blanks around it
  std::string unit;    // and its ServingUnit, the same
};

// Newest first: by calendar date (two-digit years 00 to 69 are 20xx), and
// within a date the later line in the file first; a line whose date is no
// calendar date counts as older than every other. Each food once, at most
// `limit`. A line is matched to the food bank by its whole ItemName; one
// whose food is no longer there is left out. One pass over the dates in
// memory orders the lines; names are looked at from the newest line back
// until the list is full.
std::vector<RecentFood> recentFoods(const MealFile& meals, const FoodBank& bank, std::size_t limit);

}  // namespace mw
