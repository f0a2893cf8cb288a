/*
 * Turns a date text into a pair of numbers whose comparison gives the sort order.
 */
#include "store/meal_date_key.h"

#include <algorithm>

#include "store/diary_days.h"

namespace mw {

MealDateKey mealDateKey(std::string_view date) {
  if (const auto when = calendarDate(date))
    return MealDateKey{static_cast<std::uint64_t>((when->year * 100 + when->month) * 100 + when->day), 0};
  MealDateKey key;
  const std::size_t head = std::min<std::size_t>(date.size(), 8);
  // Always eight shifts, so "ab" becomes 0x6162000000000000 and sorts before "b".
  for (std::size_t b = 0; b < 8; ++b)
    key.text = (key.text << 8) | (b < head ? static_cast<unsigned char>(date[b]) : 0u);
  return key;
}

}  // namespace mw
