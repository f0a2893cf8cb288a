#pragma once
// The meal file read once and totalled per date, in calendar order: what the
// goal and trend screens look at. Every line of a date counts, wherever it
// stands in the file, so an unsorted file gives the same days as a sorted one.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/meal_file.h"
#include "store/records.h"

namespace mw {

// A date text "MM/DD/YY" on the calendar: two-digit years 00 to 69 are 20xx,
// 70 to 99 are 19xx. Nothing for a text that is not two digits, "/", two
// digits, "/", two digits with a month 1 to 12 and a day 1 to 31.
struct CalendarDate {
  int year = 0, month = 0, day = 0;
};
std::optional<CalendarDate> calendarDate(std::string_view text);
// Days since 01/01/1970. A day the month lacks runs on into the next month
// (04/31 is 05/01), as the date field takes every day up to 31.
long dayNumber(const CalendarDate& date);
// The date text of a day number; its weekday, 0 for Monday.
std::string dateText(long dayNumber);
int weekday(long dayNumber);

using NutrientTotals = std::array<std::int32_t, NutrientCount>;

struct DiaryDay {
  std::string date;  // as the meal file holds it
  long day = 0;      // its day number
  long lines = 0;
  NutrientTotals totals{};  // each line's values rounded as the review tables round them
};

struct Diary {
  std::vector<DiaryDay> days;  // by day number, then date text
  long lines = 0;              // meal lines in the file
  long undated = 0;            // lines whose date is no calendar date, left out of `days`
  // The position in `days` of a date text; nothing when it has no lines.
  std::optional<std::size_t> find(std::string_view date) const;
  // The position of the first day at or after a calendar date text (its day
  // number, then the text): days.size() when every day comes before it.
  std::size_t lowerBound(std::string_view date) const;
};

// The days of the meal lines in `mealFileBytes` (whole 127-byte records; a
// trailing part of a record is no line).
Diary diaryFrom(std::string_view mealFileBytes);
// The meal file through its owner (read again only when it changed); a
// missing file is an empty diary, and is not made.
Diary readDiary(MealFile& meals);

}  // namespace mw
