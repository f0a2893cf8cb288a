// The meal file sorted by calendar date, as the review then shows it: the
// newest dates on its first page, whatever the century.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/review_screen.h"
#include "diary/sortfile.h"
#include "meal_fixture.h"
#include "sort_model.h"
#include "store/data_set.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using namespace mwtest;
namespace key = mw::key;

std::string two(int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); }

std::vector<std::string> recordsOf(const std::vector<mw::MealRecord>& lines) {
  std::vector<std::string> out;
  for (const auto& r : lines) out.push_back(r.bytes());
  return out;
}

std::string join(const std::vector<std::string>& records) {
  std::string s;
  for (const auto& r : records) s += r;
  return s;
}

std::vector<std::string> shuffled(std::vector<std::string> records, unsigned seed) {
  std::mt19937 rng(seed);
  std::shuffle(records.begin(), records.end(), rng);
  return records;
}

mw::SortPlatform inMemory() {
  mw::SortPlatform p = mw::SortPlatform::system();
  p.ramDiskFolder = [] { return std::string(); };
  return p;
}

// No room beside the file for the memory way's copy: the disk way, after Yes.
mw::SortPlatform onDisk() {
  mw::SortPlatform p = inMemory();
  p.freeSpace = [](const std::string&) { return std::uint64_t{0}; };
  return p;
}

// The sort as meal entry and the editor call it.
void sortMeals(const mw::SortPlatform& platform) {
  HeadlessConsole con;
  con.type("Y");  // the disk way's question, when it comes
  mw::DataSet dataSet(DataSet);
  ASSERT_TRUE(mw::SortMealFile(con, dataSet.meals(), platform));
}

// The review of the data set on these keys, from a fresh reading.
void review(HeadlessConsole& con) {
  mw::DataSet dataSet(DataSet);
  mw::ReviewScreen(con, dataSet);
}

// 01/15 and 12/20 of every year from 1999 to 2026, in calendar order, their
// calories the year; 1999's dates have a second line. One line's date is no
// date.
struct CenturyDiary {
  std::vector<std::string> dates;  // oldest first
  std::vector<std::string> records;
  CenturyDiary() {
    std::vector<mw::MealRecord> lines{caloriesLine("  /  /  ", 5)};
    for (int year = 1999; year <= 2026; ++year)
      for (const char* monthDay : {"01/15/", "12/20/"}) {
        dates.push_back(monthDay + two(year % 100));
        lines.push_back(caloriesLine(dates.back(), year));
        if (year == 1999) lines.push_back(caloriesLine(dates.back(), year, "Pear"));
      }
    records = recordsOf(lines);
  }
};

TEST(CalendarSort, TheReviewOpensOnTheNewestDatesOfADiaryFrom1999To2026) {
  const CenturyDiary diary;
  for (bool disk : {false, true}) {
    SCOPED_TRACE(disk ? "on disk" : "in memory");
    TempFolder tmp;
    TempFolder::write(MealFileName, join(shuffled(diary.records, 3)));
    sortMeals(disk ? onDisk() : inMemory());

    HeadlessConsole first;
    first.press(key::Esc);
    review(first);
    // Rows 7 to 20: 12/20/26, 01/15/26, 12/20/25 ... 01/15/20.
    for (int row = 7; row <= 20; ++row)
      EXPECT_EQ(first.text(row, 2, 8), diary.dates[diary.dates.size() - 1 - static_cast<std::size_t>(row - 7)]) << row;
    // F8 averages the dates shown (and none above them): two of each year
    // from 2020 to 2026, 2023 on average.
    HeadlessConsole averages;
    averages.press(key::F8);
    EXPECT_THROW(review(averages), mw::ScriptExhausted);
    EXPECT_EQ(averages.text(7, 26, 26), " From 01/15/20 to 12/20/26");
    EXPECT_EQ(averages.text(10, 15, 21), "Calories....... 2023 ");

    // The fourth page ends on the oldest date, and the line that is no
    // date, the first of the file, below it on row 21.
    HeadlessConsole last;
    for (int page = 1; page <= 3; ++page) last.press(key::Down);
    last.press(key::Esc);
    review(last);
    EXPECT_EQ(last.text(19, 2, 8), "12/20/99");
    EXPECT_EQ(last.text(20, 2, 8), "01/15/99");
    EXPECT_EQ(last.text(20, 16, 6), " 3,998") << "both lines of 01/15/99 together";
    EXPECT_EQ(last.text(21, 2, 8), "  /  /  ");
  }
}

// What the review shows of a sorted one-year diary: the first page, F8 on
// it, the vitamin table and F8 on the last page.
std::vector<std::string> reviewScreens() {
  std::vector<std::string> shown;
  for (const std::vector<std::string>& keys : {std::vector<std::string>{key::F8},
                                               {key::Right},
                                               {key::Down, key::Down, key::F8},
                                               {key::Down, key::Right}}) {
    HeadlessConsole con;
    for (const auto& k : keys) con.press(k);
    EXPECT_THROW(review(con), mw::ScriptExhausted);
    std::string screen;
    for (int row = 1; row <= 24; ++row) screen += con.rowText(row) + "\n";
    shown.push_back(screen);
  }
  return shown;
}

TEST(CalendarSort, AOneYearDiarySortsAsItDidSoAveragesAndVitaminsAreUnchanged) {
  // Forty dates of 2025, one to three lines each, with every value.
  std::vector<mw::MealRecord> lines;
  for (int k = 0; k < 40; ++k) {
    const std::string date = two(1 + k % 12) + "/" + two(1 + (k * 7) % 31) + "/25";
    for (int l = 0; l <= k % 3; ++l) {
      std::vector<std::string> v;
      for (int f = 0; f < 14; ++f) v.push_back(" " + std::to_string((k * 31 + l * 17 + f * 5) % 97) + ".5");
      lines.push_back(mealLine(date, "Food " + std::to_string(l), {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                                                                    v[8], v[9], v[10], v[11], v[12], v[13]}));
    }
  }
  const std::vector<std::string> records = shuffled(recordsOf(lines), 11);
  // Within one year the calendar is the text's order: the passes exchange
  // exactly what they exchanged when the key was the text.
  const std::string before = join(gapSortPasses(records, textKey));

  TempFolder tmp;
  TempFolder::write(MealFileName, before);
  const std::vector<std::string> asBefore = reviewScreens();

  TempFolder::write(MealFileName, join(records));
  sortMeals(inMemory());
  EXPECT_TRUE(TempFolder::read(MealFileName) == before);
  const std::vector<std::string> now = reviewScreens();
  ASSERT_EQ(now.size(), asBefore.size());
  for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], asBefore[i]) << i;
  EXPECT_NE(now[0].find("Overall Daily Intake Averages"), std::string::npos);
  EXPECT_NE(now[1].find(" Vit A "), std::string::npos);
}

TEST(CalendarSort, ADiaryInTheOldOrderSortsIntoTheNewWithNoRecordByteChanged) {
  // A diary of three lines a date across the years, sorted as before: by
  // month, day, then year.
  const CenturyDiary diary;
  std::vector<std::string> records = diary.records;
  for (const char* date : {"12/20/99", "01/15/00", "12/20/25", "01/15/26"})
    for (int tag = 1; tag <= 2; ++tag) records.push_back(caloriesLine(date, tag, "Tea " + std::to_string(tag)).bytes());
  const std::vector<std::string> oldOrder = gapSortPasses(shuffled(records, 5), textKey);
  ASSERT_EQ(oldOrder.front().substr(0, 8), "  /  /  ");
  ASSERT_EQ(oldOrder.back().substr(0, 8), "12/20/99");
  ASSERT_EQ(oldOrder[1].substr(0, 8), "01/15/00") << "in the old order, the year came last";

  for (bool disk : {false, true}) {
    SCOPED_TRACE(disk ? "on disk" : "in memory");
    TempFolder tmp;
    TempFolder::write(MealFileName, join(oldOrder));
    sortMeals(disk ? onDisk() : inMemory());
    const std::string got = TempFolder::read(MealFileName);
    EXPECT_TRUE(got == join(gapSortPasses(oldOrder, recordKey)));
    // The same records, each byte for byte, in calendar order.
    std::vector<std::string> now;
    for (std::size_t at = 0; at < got.size(); at += mw::MealRecord::Length)
      now.push_back(got.substr(at, mw::MealRecord::Length));
    EXPECT_TRUE(std::is_sorted(now.begin(), now.end(),
                               [](const std::string& a, const std::string& b) { return recordKey(a) < recordKey(b); }));
    std::vector<std::string> was = oldOrder;
    std::sort(was.begin(), was.end());
    std::sort(now.begin(), now.end());
    EXPECT_TRUE(now == was);
  }
}

}  // namespace
