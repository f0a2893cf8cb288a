/*
 * Checks the daily averages of a stretch of a meal file and the window that shows them. Meal lines
 * are written to a file, read back through a MealFile and averaged from a position to the end; the
 * results are held against worked numbers or against a plain model that walks the same lines in
 * memory. The window tests queue keys on a HeadlessConsole and read the text off its screen. When
 * the keys run out while a window waits, ScriptExhausted leaves that screen as it stood, so it can
 * still be examined.
 */
#include "core/overall_averages.h"

#include <gtest/gtest.h>

#include <random>

#include "base/error.h"
#include "base/numbers.h"
#include "core/date_page.h"
#include "core/review_screen.h"
#include "meal_fixture.h"
#include "store/data_set.h"
#include "support/error_of.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using namespace mwtest;
using mwtest::errorOf;
namespace key = mw::key;

// Averages the lines after the first p records, so p = 1 leaves out the first and the default
// takes them all. The meal file is written anew on each call, which is why callers hold a
// TempFolder around it.
mw::DailyAverages averagesOf(const std::vector<mw::MealRecord>& lines, long p = 0) {
  writeMeals(lines);
  mw::MealFile meals(MealFileName);
  return mw::computeDailyAverages(meals.refresh(), p);
}

// Here days is the number of runs of equal dates, which can be larger than the number of different
// dates.
struct CaloriesCase {
  const char* name;
  std::vector<mw::MealRecord> lines;
  long days;
  int calories;
};

TEST(DailyAverages, CaloriesPerDayRoundHalvesToEven) {
  const CaloriesCase cases[] = {
      {"one date of three lines",
       {caloriesLine("05/01/94", 500), caloriesLine("05/01/94", 700), caloriesLine("05/01/94", 800)},
       1,
       2000},
      {"2001 and 2002 give the even 2002", {caloriesLine("05/01/94", 2001), caloriesLine("05/02/94", 2002)}, 2, 2002},
      {"2000 and 2001 give the even 2000", {caloriesLine("05/01/94", 2000), caloriesLine("05/02/94", 2001)}, 2, 2000},
      {"a date split in two runs counts twice",
       {caloriesLine("05/01/94", 900), caloriesLine("05/02/94", 300), caloriesLine("05/01/94", 300)},
       3,
       500},
      {"days of 30000 calories need more than 16 bits",
       {caloriesLine("05/01/94", 30000), caloriesLine("05/01/94", 30000), caloriesLine("05/02/94", 30000)},
       2,
       45000},
  };
  for (const auto& c : cases) {
    TempFolder tmp;
    const auto a = averagesOf(c.lines);
    EXPECT_EQ(a.days, c.days) << c.name;
    EXPECT_EQ(a.average[mw::Calories], c.calories) << c.name;
  }
}

TEST(DailyAverages, EveryNutrientWithPercentFieldsReadBare) {
  // Both lines have one date, so the average is the plain sum of the two: 1 + 1 = 2, 10 + 10 = 20.
  // Each percent field carries its sign in one line and lacks it in the other, so both spellings
  // must read as the same number.
  TempFolder tmp;
  const auto a = averagesOf(
      {mealLine("07/01/94", "Soup",
                {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", "10% ", " 20", "30% ", " 40", "50% ", " 60"}),
       mealLine("07/01/94", "Soup",
                {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 10", "20% ", " 30", "40% ", " 50", "60% "})});
  const std::array<std::int32_t, mw::NutrientCount> expected{2, 4, 6, 8, 10, 12, 14, 16, 20, 40, 60, 80, 100, 120};
  EXPECT_EQ(a.average, expected);
}

// Position 1 skips the 5000 of 01/01/94. What is left is 1000 + 1000 on one day and 4000 on the
// next, 6000 / 2 = 3000; with the first record it would be 11000 / 3.
TEST(DailyAverages, TheStretchRunsFromAfterThePositionToTheLastRecord) {
  TempFolder tmp;
  const auto a = averagesOf({caloriesLine("01/01/94", 5000), caloriesLine("01/02/94", 1000),
                             caloriesLine("01/02/94", 1000), caloriesLine("01/03/94", 4000)},
                            1);
  EXPECT_EQ(a.from, "01/02/94");
  EXPECT_EQ(a.to, "01/03/94");
  EXPECT_EQ(a.days, 2);
  EXPECT_EQ(a.average[mw::Calories], 3000);
}

// The averages record by record, as the stretch is defined: a day begins at
// every change of date, each value is rounded into 32 bits and every running
// total stays in 32 bits (error 6 otherwise).
mw::DailyAverages modelAverages(const std::vector<mw::MealRecord>& lines, long p) {
  mw::DailyAverages r;
  // The totals are wider than 32 bits so that a sum which has just left the range can still be
  // held and recognised.
  std::array<long long, mw::NutrientCount> totals{};
  std::string current;
  for (std::size_t k = static_cast<std::size_t>(p); k < lines.size(); ++k) {
    const std::string date = lines[k].get(mw::MealRecord::MealDate);
    if (k == static_cast<std::size_t>(p)) r.from = date;
    // The first record opens day one whatever its date text is. Later a day is counted only where
    // the date differs from the line before, so dates A, B, A make three days.
    if (r.days == 0 || date != current) ++r.days;
    current = date;
    for (int i = 0; i < mw::NutrientCount; ++i) {
      totals[i] += mw::lineValue(lines[k], mw::MealNutrientFields[i], i >= mw::VitaminA);
      // The test follows every single addition. Checked only at the end, 2E9 + 2E9 - 2E9 would
      // pass, although the total stood at 4E9 on the way.
      if (totals[i] != static_cast<std::int32_t>(totals[i])) mw::raise(mw::err::Overflow, "model total");
    }
  }
  r.to = current;
  // The division needs at least one day, so p must be less than the number of lines; the caller's
  // loop keeps to that.
  for (int i = 0; i < mw::NutrientCount; ++i)
    r.average[i] = mw::toInt32(static_cast<double>(totals[i]) / static_cast<double>(r.days));
  return r;
}

TEST(DailyAverages, EveryStretchAgreesWithTheRecordByRecordModel) {
  // Few dates in runs, values of both signs, now and then one whose total
  // leaves 32 bits only part way through (a large value, then a negative one).
  TempFolder tmp;
  // The fixed seed gives the same files on every run, so the file number and p in a failure
  // message are enough to find the case again.
  std::mt19937 rng(11);
  int errors = 0, stretches = 0;
  for (int file = 0; file < 12; ++file) {
    std::vector<mw::MealRecord> lines;
    const int n = 1 + static_cast<int>(rng() % 60);
    for (int k = 0; k < n; ++k) {
      std::vector<std::string> values;
      for (int i = 0; i < mw::NutrientCount; ++i) {
        const int width = mw::MealNutrientFields[i].width;
        // Values run from -300 to 1699, so totals can fall as well as rise.
        long long v = static_cast<long long>(rng() % 2000) - 300;
        std::string text = std::to_string(v) + (i >= mw::VitaminA && rng() % 3 == 0 ? "% " : "");
        // 2E9 fits 32 bits, two of them do not; 9E9 does not fit alone.
        if (i == 0 && file % 3 == 2 && rng() % 4 == 0) text = std::vector<std::string>{"2E9", "-2E9", "9E9"}[rng() % 3];
        // The text is cut to the width of its field. Both calculations read the record made from
        // it, so a cut value is the same for both.
        values.push_back(text.substr(0, static_cast<std::size_t>(width)));
      }
      // With only four dates to draw from, neighbours often share a date and a date often comes
      // back later in the file, which tests the counting by runs.
      mw::MealRecord r = mealLine(dayDate(1 + static_cast<int>(rng() % 4)), "Food", {});
      for (int i = 0; i < mw::NutrientCount; ++i) r.set(mw::MealNutrientFields[i], values[i]);
      lines.push_back(r);
    }
    writeMeals(lines);
    mw::MealFile meals(MealFileName);
    meals.refresh();
    // Every position in the file is tried as a start, so stretches also begin in the middle of a
    // day and shrink to the last record alone.
    for (long p = 0; p < n; ++p) {
      int modelError = 0, error = 0;
      mw::DailyAverages model, got;
      try {
        model = modelAverages(lines, p);
      } catch (const mw::Error& e) {
        modelError = e.number();
      }
      try {
        got = mw::computeDailyAverages(meals, p);
      } catch (const mw::Error& e) {
        error = e.number();
      }
      // The error numbers are compared first, because after an error got and model hold no result
      // to compare. Zero stands for a calculation that ended normally.
      ASSERT_EQ(error, modelError) << "file " << file << ", p " << p;
      ++stretches;
      if (error) {
        ++errors;
        continue;
      }
      EXPECT_EQ(got.days, model.days) << "file " << file << ", p " << p;
      EXPECT_EQ(got.from, model.from);
      EXPECT_EQ(got.to, model.to);
      EXPECT_EQ(got.average, model.average) << "file " << file << ", p " << p;
    }
  }
  // These two checks guard the test itself: the random files must produce some overflows, yet
  // leave more than half of the stretches with averages to compare.
  EXPECT_GT(errors, 0) << "no stretch left 32 bits";
  EXPECT_LT(errors, stretches / 2) << "too few stretches were averaged";
}

// Each text is read twice: bare, and with "% " added and the percent flag set. Both readings must
// give the number of the bare text, so the ending changes nothing.
TEST(LineValue, EveryFieldTextReadsAsTextToNumberRoundedHalfToEven) {
  for (const char* text :
       {" 120  ", "-5",  " 2 0", "+7",  "007", "\t3\r\n", "- 5", "1.5", "2.5",   "-2.5", ".5",      "1E3",
        "5-",     "12+", "",     "   ", "-",   "+",       "--5", "12%", "1,200", "abc",  "9999999", "-999999"}) {
    EXPECT_EQ(mw::roundedLineValue(text, false), mw::roundHalfEven(mw::textToNumber(text))) << "'" << text << "'";
    EXPECT_EQ(mw::roundedLineValue(std::string(text) + "% ", true), mw::roundHalfEven(mw::textToNumber(text)))
        << "'" << text << "% '";
  }
}

TEST(DailyAverages, ARunningTotalBeyond32BitsIsErrorSixEvenWhenTheEndFits) {
  TempFolder tmp;
  const std::vector<mw::MealRecord> lines{caloriesLine("05/01/94", 0), caloriesLine("05/01/94", 0),
                                          caloriesLine("05/02/94", 0)};
  // The large values are set as field text, so the exponent form itself reaches the file and has
  // to be read back from there.
  std::vector<mw::MealRecord> big = lines;
  big[0].set(mw::MealRecord::Calories, "2E9");
  big[1].set(mw::MealRecord::Calories, "2E9");
  big[2].set(mw::MealRecord::Calories, "-2E9");
  writeMeals(big);
  mw::MealFile meals(MealFileName);
  meals.refresh();
  // From position 0 the second record takes the total to 4E9, past 2147483647, although all three
  // records together come to 2E9.
  EXPECT_EQ(errorOf([&] { mw::computeDailyAverages(meals, 0); }), mw::err::Overflow);
  EXPECT_EQ(mw::computeDailyAverages(meals, 1).average[mw::Calories], 0);  // 2E9 - 2E9 over two days
  EXPECT_EQ(mw::computeDailyAverages(meals, 2).average[mw::Calories], -2000000000);
}

TEST(OverallAveragesWindow, ShowsTheAveragesAtTheirPlacesAndRestoresTheScreen) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  writeMeals({mealLine("08/01/94", "Stew",
                       {" 2001", " 10", " 300", " 2400", " 20", " 30", " 50", " 250", " 80", " 60", " 40", " 30", " 20",
                        " 10"}),
              mealLine("08/02/94", "Stew",
                       {" 2002", " 11", " 301", " 2401", " 21", " 31", " 51", " 251", " 81", " 61", " 41", " 31", " 21",
                        " 11"})});
  HeadlessConsole con;
  // This text stands where it can be seen again later: the picture taken next is what the screen
  // must return to once the window has closed.
  con.screen().writeAt(3, 3, "underneath", 4, 2);
  const auto before = con.screen().page(0);
  // If F8, Down or x closed the window, the call would return and nothing would be thrown.
  con.press(key::F8).press(key::Down).press("x");
  EXPECT_THROW(mw::OverallAverages(con, dataSet, 0), mw::ScriptExhausted) << "only ESC closes the window";
  // The window as it stood while it waited:
  // Every value is a half between the two days and goes to the even neighbour.
  const struct {
    int row, col;
    std::string text;
  } shown[] = {
      {6, 24, " Overall Daily Intake Averages "},
      {7, 26, " From 08/01/94 to 08/02/94"},
      {10, 15, "Calories....... 2002 "},
      {11, 15, "Saturated Fat.. 10 g"},
      {12, 15, "Cholesterol.... 300 mg"},
      {13, 15, "Sodium......... 2400 mg"},
      {14, 15, "Dietary Fiber.. 20 g"},
      {15, 15, "Sugar.......... 30 g"},
      {16, 15, "Protein........ 50 g"},
      {17, 15, "Carbohydrates.. 250 g"},
      {10, 43, "Vitamin A...... 80 %"},
      {11, 43, "Vitamin C...... 60 %"},
      {12, 43, "Calcium........ 40 %"},
      {13, 43, "Iron........... 30 %"},
      {14, 43, "Thiamin........ 20 %"},
      {15, 43, "Niacin......... 10 %"},
      {22, 57, " Esc to exit "},
  };
  // Calories are (2001 + 2002) / 2 = 2001.5, shown as 2002, while saturated fat is (10 + 11) / 2 =
  // 10.5, shown as 10.
  for (const auto& t : shown) EXPECT_EQ(con.text(t.row, t.col, static_cast<int>(t.text.size())), t.text) << t.text;
  EXPECT_EQ(con.screen().cell(10, 15).fg(), 7);
  EXPECT_EQ(con.screen().cell(10, 15).bg(), 1);

  // The first console was left with its window still open, so the restoring is tried on a new one
  // that starts with the same text.
  HeadlessConsole again;
  again.screen().writeAt(3, 3, "underneath", 4, 2);
  again.press(key::Esc);
  mw::OverallAverages(again, dataSet, 0);
  EXPECT_EQ(again.screen().page(0), before);
}

// F8 from either table covers the records after the page's stop position.
TEST(OverallAveragesWindow, FromAFullPageCoversItsDatesAndThoseAbove) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  std::vector<mw::MealRecord> lines;
  // Each date has one line. Date 1 gets 99999 so that taking it into the stretch by mistake would
  // push the average far away from 1010.
  for (int k = 1; k <= 16; ++k) lines.push_back(caloriesLine(dayDate(k), k == 1 ? 99999 : 1000 + k));
  writeMeals(lines);
  // The first page shows dates 16 to 3 and stops at record 2, where date 2 begins.
  for (const std::vector<std::string>& keys :
       {std::vector<std::string>{key::F8}, {"B"}, {key::Right, key::F8}, {key::Right, "B"}}) {
    HeadlessConsole con;
    for (const auto& k : keys) con.press(k);
    // The review is still waiting inside the averages window when the keys end, so the window's
    // text can be read below.
    EXPECT_THROW(mw::ReviewScreen(con, dataSet), mw::ScriptExhausted);
    // From the date on the page's last line.
    EXPECT_EQ(con.text(7, 26, 26), " From " + dayDate(3) + " to " + dayDate(16)) << keys.size();
    // (1003 + ... + 1016) / 14 = 1009.5, to the even 1010
    EXPECT_EQ(con.text(10, 15, 21), "Calories....... 1010 ") << keys.size();
  }
  // From the last page, stop position 1: every record.
  HeadlessConsole last;
  last.press(key::Down).press(key::F8);
  EXPECT_THROW(mw::ReviewScreen(last, dataSet), mw::ScriptExhausted);
  EXPECT_EQ(last.text(7, 26, 26), " From " + dayDate(1) + " to " + dayDate(16));
}

// The reference is a review left at once with Esc. The other one opens the window, closes it with
// the first Esc and leaves with the second, and must end on an identical page.
TEST(OverallAveragesWindow, TheTableReappearsAsItWasAfterEsc) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  writeMeals({caloriesLine("01/01/94", 100), caloriesLine("01/02/94", 200)});
  HeadlessConsole plain;
  plain.press(key::Esc);
  mw::ReviewScreen(plain, dataSet);
  HeadlessConsole con;
  con.press(key::F8).press(key::Esc).press(key::Esc);
  mw::ReviewScreen(con, dataSet);
  EXPECT_EQ(con.screen().page(0), plain.screen().page(0));
}

}  // namespace
