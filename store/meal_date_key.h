#pragma once
// The order the meal file is sorted in: by calendar date, oldest first, so
// the review (which starts at the end of the file) opens on the newest. A
// date text that is no calendar date sorts before every date, in text order
// among such texts, and is kept as it is.
#include <compare>
#include <cstdint>
#include <string_view>

namespace mw {

struct MealDateKey {
  // 0 for a text that is no calendar date; else year, month and day as one
  // number (20251231), which compares as year, then month, then day.
  std::uint64_t date = 0;
  // For a text that is no calendar date: its first 8 bytes, the first the
  // highest and missing ones 0, so that numbers compare as the bytes do.
  std::uint64_t text = 0;
  auto operator<=>(const MealDateKey&) const = default;
};

// The key of a date text (the two-digit years of calendarDate: 00 to 69 are
// 20xx, 70 to 99 19xx).
MealDateKey mealDateKey(std::string_view date);

}  // namespace mw
