/*
 * Checks how dates of the form MM/DD/YY become day numbers and how a string of meal records is
 * gathered into days with totals. The date test comes first because the order of the days rests on
 * those numbers. The later tests feed records made by the line helper, first as bytes in memory
 * and then through a data set's meal file.
 */
#include "store/diary_days.h"

#include <gtest/gtest.h>

#include "store/data_set.h"
#include "support/temp_folder.h"

namespace {

mw::MealRecord line(const std::string& date, const std::string& calories, const std::string& vitaminA = "") {
  mw::MealRecord r;
  r.set(mw::MealRecord::MealDate, date);
  r.set(mw::MealRecord::ItemName, "Apple");
  r.set(mw::MealRecord::Calories, calories);
  r.set(mw::MealRecord::VitaminA, vitaminA);
  return r;
}

TEST(DiaryDays, TwoDigitYearsBelow70AreThisCenturyTheRestTheLast) {
  struct Case {
    const char* text;
    int year, month, day;
  };
  const Case cases[] = {{"01/02/00", 2000, 1, 2},
                        {"12/31/69", 2069, 12, 31},
                        {"01/01/70", 1970, 1, 1},
                        {"05/14/93", 1993, 5, 14},
                        {"12/25/26", 2026, 12, 25}};
  for (const Case& c : cases) {
    const auto d = mw::calendarDate(c.text);
    ASSERT_TRUE(d) << c.text;
    EXPECT_EQ(d->year, c.year) << c.text;
    EXPECT_EQ(d->month, c.month) << c.text;
    EXPECT_EQ(d->day, c.day) << c.text;
    // The way back through the day number must give the very text of the case, leading zeros and
    // two-digit year included.
    EXPECT_EQ(mw::dateText(mw::dayNumber(*d)), c.text);
  }
  for (const char* bad :
       {"13/01/95", "00/10/95", "01/32/95", "01/00/95", " 1/10/95", "01-10-95", "01/10/9", "ab/cd/ef"})
    EXPECT_FALSE(mw::calendarDate(bad)) << bad;
  // Day numbers count from 1 January 1970 as 0, and weekdays from Monday as 0 to Sunday as 6.
  EXPECT_EQ(mw::dayNumber(*mw::calendarDate("01/01/70")), 0);
  EXPECT_EQ(mw::weekday(mw::dayNumber(*mw::calendarDate("12/25/26"))), 4) << "a Friday";
  EXPECT_EQ(mw::weekday(mw::dayNumber(*mw::calendarDate("12/21/26"))), 0) << "a Monday";
  // The date field takes day 31 in every month: it runs on into the next.
  EXPECT_EQ(mw::dayNumber(*mw::calendarDate("04/31/95")), mw::dayNumber(*mw::calendarDate("05/01/95")));
}

TEST(DiaryDays, LinesOfADateAddUpWhereverTheyStandAndDatesComeInCalendarOrder) {
  const std::vector<mw::MealRecord> lines{
      line("01/05/27", " 100"),       line("12/30/26", " 200"),       line("01/05/27", " 50.5"),
      line("05/14/93", " 300"),       line("12/30/26", " 1", "10% "), line("xx/yy/zz", " 999"),
      line("01/05/27", " 0.5", " 7"),
  };
  std::string bytes;
  // Records follow each other without a separator, so the 7 bytes of "partial" are too few for a
  // record and are not counted as a line.
  for (const auto& l : lines) bytes += l.bytes();
  bytes += "partial";
  const mw::Diary d = mw::diaryFrom(bytes);
  // The line with the unreadable date counts here and in undated, but its 999 calories reach no
  // day: 1 + 2 + 3 dated lines and 1 undated make 7.
  EXPECT_EQ(d.lines, 7);
  EXPECT_EQ(d.undated, 1);
  ASSERT_EQ(d.days.size(), 3u);
  EXPECT_EQ(d.days[0].date, "05/14/93");
  EXPECT_EQ(d.days[1].date, "12/30/26");
  // As text "01/05/27" would sort first; by day number it comes last.
  EXPECT_EQ(d.days[2].date, "01/05/27");
  EXPECT_EQ(d.days[1].lines, 2);
  EXPECT_EQ(d.days[2].lines, 3);
  // Each line rounded half to even first, as the review tables count: 100 + 50 + 0.
  EXPECT_EQ(d.days[2].totals[mw::Calories], 150);
  EXPECT_EQ(d.days[2].totals[mw::VitaminA], 7);
  EXPECT_EQ(d.days[1].totals[mw::VitaminA], 10) << "a percent field's trailing \"% \" is dropped";
  // find gives the index into days, not a position in the file; a date without lines gives no
  // value, even when its neighbour has some.
  EXPECT_EQ(d.find("12/30/26"), std::optional<std::size_t>(1));
  EXPECT_EQ(d.find("12/31/26"), std::nullopt);
}

TEST(DiaryDays, AMissingOrEmptyMealFileIsAnEmptyDiary) {
  mw::DataSet dataSet("diet");
  mwtest::TempFolder tmp;
  EXPECT_TRUE(mw::readDiary(dataSet.meals()).days.empty());
  mwtest::TempFolder::write("diet.mfl", "");
  EXPECT_TRUE(mw::readDiary(dataSet.meals()).days.empty());
  mwtest::TempFolder::write("diet.mfl", line("03/01/26", " 5").bytes());
  EXPECT_EQ(mw::readDiary(dataSet.meals()).days.size(), 1u);
}

}  // namespace
