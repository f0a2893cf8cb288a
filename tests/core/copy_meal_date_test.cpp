#include "core/copy_meal_date.h"

#include <gtest/gtest.h>

#include "meal_fixture.h"
#include "store/data_set.h"
#include "support/error_of.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using mw::MealRecord;
using mwtest::TempFolder;
namespace key = mw::key;
using namespace mwtest;

bool shown(const HeadlessConsole& con, const std::string& text) {
  for (int r = 1; r <= 25; ++r)
    if (con.rowText(r).find(text) != std::string::npos) return true;
  return false;
}

std::string withDate(MealRecord r, const std::string& date) {
  r.set(MealRecord::MealDate, date);
  return r.bytes();
}

class CopyMealDate : public ::testing::Test {
 protected:
  // Two lines of 05/14/93 around one of another date; values with decimals
  // and a percent text, as an edited line may hold them.
  void SetUp() override {
    lines = {
        mealLine("05/14/93", "BREAD", {" 240", " 2", " 0", " 460", " 4"}, "2", "slice"),
        caloriesLine("05/15/93", 80, "APPLE"),
        mealLine("05/14/93", "MILK", {" 112.5", " 3.75", " 15", " 90", " 0", " 9", " 6", " 9", " 8", "0"}, "0.75")};
    writeMeals(lines);
  }
  std::vector<MealRecord> lines;
  TempFolder tf;
  HeadlessConsole con;
};

// The date's lines are shown, and Y appends them, whole and unchanged but
// for their date, after the last record; the sort is offered.
TEST_F(CopyMealDate, YAppendsTheLinesUnderTheNewDate) {
  mw::DataSet dataSet(DataSet);
  const std::string before = TempFolder::read(MealFileName);
  con.type("051493").type("060193");
  EXPECT_THROW(mw::CopyMealDate(con, dataSet), mw::ScriptExhausted);
  EXPECT_EQ(con.text(3, 72, 8), "05/14/93");
  EXPECT_EQ(con.text(7, 2, 10), "BREAD     ");
  EXPECT_EQ(con.text(8, 2, 10), "MILK      ");
  EXPECT_EQ(con.text(8, 16, 5), "  112");  // the shown value, rounded half to even
  EXPECT_EQ(con.text(23, 16, 5), "  352");
  EXPECT_EQ(con.text(24, 1, 41), " Copy these 2 lines to 06/01/93 ?  (Y/N) ");
  EXPECT_EQ(TempFolder::read(MealFileName), before) << "nothing before the answer";

  HeadlessConsole yes;
  yes.type("051493").type("060193").type("xY").press(key::Enter).type("N");
  mw::CopyMealDate(yes, dataSet);
  EXPECT_EQ(yes.keysLeft(), 0u);
  EXPECT_EQ(TempFolder::read(MealFileName), before + withDate(lines[0], "06/01/93") + withDate(lines[2], "06/01/93"));
  EXPECT_EQ(yes.text(12, 23, 30), "Would you like to SORT Files ?");

  // Copying 05/15/93 to a date that has lines, then the sort.
  HeadlessConsole sorted;
  sorted.type("051593").type("051493").type("y").press(key::Enter).type("Y");
  mw::CopyMealDate(sorted, dataSet);
  std::vector<std::string> dates;
  const std::string after = TempFolder::read(MealFileName);
  for (std::size_t at = 0; at < after.size(); at += MealRecord::Length) dates.push_back(after.substr(at, 8));
  EXPECT_EQ(dates, (std::vector<std::string>{"05/14/93", "05/14/93", "05/14/93", "05/15/93", "06/01/93", "06/01/93"}));
}

// N, Esc or Esc at a date prompt copy nothing and offer no sort.
TEST_F(CopyMealDate, NothingIsWrittenWithoutY) {
  mw::DataSet dataSet(DataSet);
  const std::string before = TempFolder::read(MealFileName);
  // Each character is one key; Esc is the one-character key it is.
  for (const std::string keys : {"\x1b", "05\x1b", "051493\x1b", "051493060193n", "051493060193\x1b"}) {
    HeadlessConsole run;
    run.type(keys);
    mw::CopyMealDate(run, dataSet);
    EXPECT_EQ(run.keysLeft(), 0u);
    EXPECT_EQ(TempFolder::read(MealFileName), before);
    EXPECT_FALSE(shown(run, "SORT"));
  }
}

// A date without lines, or the same date twice, is said and asked again.
TEST_F(CopyMealDate, DateWithoutLinesOrTheSameDateIsAskedAgain) {
  mw::DataSet dataSet(DataSet);
  con.type("010195").press(key::Enter);
  EXPECT_THROW(mw::CopyMealDate(con, dataSet), mw::ScriptExhausted);
  EXPECT_TRUE(shown(con, "Copy the meals of which date?"));

  HeadlessConsole none;
  none.type("010195");
  EXPECT_THROW(mw::CopyMealDate(none, dataSet), mw::ScriptExhausted);
  EXPECT_TRUE(shown(none, "No meal lines are recorded for 01/01/95."));

  HeadlessConsole same;
  same.type("051493").type("051493");
  EXPECT_THROW(mw::CopyMealDate(same, dataSet), mw::ScriptExhausted);
  EXPECT_TRUE(shown(same, "The lines are already on 05/14/93:"));
  same.press(key::Enter);
  EXPECT_THROW(mw::CopyMealDate(same, dataSet), mw::ScriptExhausted);
}

// The limits of meal entry hold before anything is written, and before the
// lines are offered: a day total of the new date beyond 16 bits, a meal file
// beyond 32,767 lines (error 6).
TEST_F(CopyMealDate, CopiesBeyondTheLimitsAreRefusedWithNothingWritten) {
  mw::DataSet dataSet(DataSet);
  struct Case {
    const char* what;
    std::vector<MealRecord> file;
    std::vector<std::string> says;
  };
  std::vector<MealRecord> full(32766, caloriesLine("01/01/94", 1));
  full.push_back(caloriesLine("05/14/93", 10));
  full.push_back(caloriesLine("05/14/93", 10));
  const std::vector<Case> cases{
      {"calories of the new date",
       {caloriesLine("05/14/93", 1000), caloriesLine("06/01/93", 31768)},
       {"The day totals of 06/01/93", "would go beyond 32,767."}},
      {"sodium of the copied lines alone",
       {mealLine("05/14/93", "SALT", {" 0", " 0", " 0", " 20000"}),
        mealLine("05/14/93", "SALT", {" 0", " 0", " 0", " 20000"})},
       {"The day totals of 06/01/93", "would go beyond 32,767."}},
      {"a negative total below -32,768",
       {mealLine("05/14/93", "LOSS", {"-30000"}), mealLine("06/01/93", "LOSS", {"-3000"})},
       {"The day totals of 06/01/93", "would go beyond 32,767."}},
      {"32,769 lines", full, {"The meal file would hold more", "than 32,767 lines."}},
  };
  for (const Case& c : cases) {
    writeMeals(c.file);
    const std::string before = TempFolder::read(MealFileName);
    HeadlessConsole run;
    run.type("051493").type("060193").press(key::Enter);
    EXPECT_EQ(errorOf([&] { mw::CopyMealDate(run, dataSet); }), mw::err::Overflow) << c.what;
    for (const std::string& line : c.says) EXPECT_TRUE(shown(run, line)) << c.what;
    EXPECT_TRUE(shown(run, "Nothing has been copied.")) << c.what;
    // Inside the box: its right edge whole, nothing beyond it.
    for (int row = 10; row <= 17; ++row) {
      EXPECT_EQ(run.text(row, 66, 1), "\xB3") << c.what << ", row " << row;
      EXPECT_EQ(run.text(row, 67, 14), std::string(14, ' ')) << c.what << ", row " << row;
    }
    EXPECT_EQ(TempFolder::read(MealFileName), before) << c.what;
  }
  // At the limits exactly, the copy goes through.
  writeMeals({caloriesLine("05/14/93", 999), caloriesLine("06/01/93", 31768)});
  HeadlessConsole run;
  run.type("051493").type("060193").type("Y").press(key::Enter).type("N");
  mw::CopyMealDate(run, dataSet);
  EXPECT_EQ(TempFolder::read(MealFileName).size(), 3u * MealRecord::Length);
}

// More than 15 lines: page by page with PgDn and PgUp, the totals of all.
TEST_F(CopyMealDate, ManyLinesArePaged) {
  mw::DataSet dataSet(DataSet);
  std::vector<MealRecord> many;
  for (int i = 1; i <= 16; ++i) many.push_back(caloriesLine("05/14/93", i, "F" + std::to_string(i)));
  writeMeals(many);
  con.type("051493").type("060193");
  EXPECT_THROW(mw::CopyMealDate(con, dataSet), mw::ScriptExhausted);
  EXPECT_EQ(con.text(21, 2, 3), "F15");
  EXPECT_EQ(con.text(4, 20, 16), " PGDN  for more ");
  EXPECT_EQ(con.text(23, 16, 5), "  136");
  HeadlessConsole paged;
  paged.type("051493").type("060193").press(key::PgDn);
  EXPECT_THROW(mw::CopyMealDate(paged, dataSet), mw::ScriptExhausted);
  EXPECT_EQ(paged.text(7, 2, 3), "F16");
  EXPECT_EQ(paged.text(8, 2, 3), "   ");
  EXPECT_EQ(paged.text(4, 41, 19), " PAGE UP to review ");
  EXPECT_EQ(paged.text(24, 1, 42), " Copy these 16 lines to 06/01/93 ?  (Y/N) ");
}

}  // namespace
