/*
 * Converts between date texts and day numbers, and totals meal lines by date. diaryFrom groups the
 * records by date text in whatever order they stand, then sorts the days by day number and text.
 * Diary::lowerBound and Diary::find search by halving, so they work only while `days` keeps that
 * order.
 */
#include "store/diary_days.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "store/files.h"
#include "store/meal_file.h"
#include "store/meal_value.h"

namespace mw {

namespace {

// Gives -1 when either character is no digit, which the range tests in calendarDate then reject.
// The caller must make sure that both characters exist.
int twoDigits(std::string_view t, std::size_t at) {
  const char a = t[at], b = t[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

}  // namespace

std::optional<CalendarDate> calendarDate(std::string_view text) {
  if (text.size() != 8 || text[2] != '/' || text[5] != '/') return std::nullopt;
  const int m = twoDigits(text, 0), d = twoDigits(text, 3), y = twoDigits(text, 6);
  if (m < 1 || m > 12 || d < 1 || d > 31 || y < 0) return std::nullopt;
  return CalendarDate{y < 70 ? 2000 + y : 1900 + y, m, d};
}

long dayNumber(const CalendarDate& date) {
  using namespace std::chrono;
  // Counting from the first of the month makes overlong days run on: 02/30/25 is 02/01/25 plus 29
  // days, 03/02/25. Two texts can thus share a day number, which is why the orderings here also
  // compare the text.
  const sys_days first{year{date.year} / month{static_cast<unsigned>(date.month)} / 1};
  return static_cast<long>(first.time_since_epoch().count()) + date.day - 1;
}

std::string dateText(long number) {
  using namespace std::chrono;
  const year_month_day ymd{sys_days{days{number}}};
  auto two = [](unsigned v) {
    return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
  };
  return two(static_cast<unsigned>(ymd.month())) + "/" + two(static_cast<unsigned>(ymd.day())) + "/" +
         two(static_cast<unsigned>(static_cast<int>(ymd.year()) % 100));
}

// Day 0 gives 3, Thursday. Adding 7 after the first remainder keeps earlier days from going
// negative: -4 gives -1, then 6, a Sunday.
int weekday(long number) {
  // 01/01/1970 was a Thursday.
  return static_cast<int>(((number + 3) % 7 + 7) % 7);
}

std::size_t Diary::lowerBound(std::string_view date) const {
  const auto when = calendarDate(date);
  // A text that is no calendar date is looked up as day 0. Diary::find still returns nothing for
  // it, because diaryFrom keeps such texts out of `days`.
  const long day = when ? dayNumber(*when) : 0;
  const auto at = std::lower_bound(days.begin(), days.end(), date, [day](const DiaryDay& d, std::string_view t) {
    return d.day != day ? d.day < day : d.date < t;
  });
  return static_cast<std::size_t>(at - days.begin());
}

std::optional<std::size_t> Diary::find(std::string_view date) const {
  const std::size_t i = lowerBound(date);
  if (i < days.size() && days[i].date == date) return i;
  return std::nullopt;
}

Diary diaryFrom(std::string_view bytes) {
  Diary diary;
  const std::size_t count = bytes.size() / MealRecord::Length;
  diary.lines = static_cast<long>(count);
  std::unordered_map<std::string, std::size_t> byDate;
  for (std::size_t i = 0; i < count; ++i) {
    const MealRecord line(std::string(bytes.substr(i * MealRecord::Length, MealRecord::Length)));
    std::string date = line.get(MealRecord::MealDate);
    auto [it, added] = byDate.try_emplace(date, diary.days.size());
    if (added) {
      const auto when = calendarDate(date);
      if (!when) {
        // The entry must go, or its index would point at the place the next new date takes.
        // Without it, a later line with the same text comes through here again and is counted too.
        byDate.erase(it);
        ++diary.undated;
        continue;
      }
      diary.days.push_back(DiaryDay{date, dayNumber(*when), 0, {}});
    }
    DiaryDay& day = diary.days[it->second];
    ++day.lines;
    for (int n = 0; n < NutrientCount; ++n)
      day.totals[n] = addTotal(day.totals[n], lineValue(line, MealNutrientFields[n], n >= VitaminA));
  }
  // Sorting moves the days, so the indices in byDate are no longer valid from here on.
  std::sort(diary.days.begin(), diary.days.end(),
            [](const DiaryDay& a, const DiaryDay& b) { return a.day != b.day ? a.day < b.day : a.date < b.date; });
  return diary;
}

Diary readDiary(MealFile& meals) {
  if (!fileExists(meals.fileName())) return {};
  return diaryFrom(meals.refresh().content());
}

}  // namespace mw
