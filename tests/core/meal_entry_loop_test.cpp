/*
 * Plays the whole meal-entry dialogue from scripted keys: dates, their meal lines, the question
 * for another date and the question about sorting. Each test queues its keys first and then calls
 * MealEntryLoop, which takes them in order. The checks read the last screen and the files left
 * behind. A script that ends at an open question throws ScriptExhausted, so that question is still
 * on screen to be read.
 */
#include "core/meal_entry_loop.h"

#include <gtest/gtest.h>

#include "meal_entry_fixture.h"
#include "store/data_set.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using mwtest::TempFolder;
namespace key = mw::key;
using namespace mealtest;

class MealEntryLoop : public ::testing::Test {
 protected:
  void SetUp() override { writeFoodBank("diet", {{"APPLE", "each", "1", "80"}, {"BREAD", "slice", "1", "120"}}); }
  // One line of `letters` on the date typed as six digits, then Esc.
  void dateWithOneLine(const std::string& digits, const std::string& letters) {
    con.type(digits).press(key::Ins).type(letters).press(key::Enter).press(key::Enter).press(key::Enter);
    con.type("1").press(key::Enter).press(key::Esc);
  }
  TempFolder tf;
  HeadlessConsole con;
};

TEST_F(MealEntryLoop, EscAtTheFirstDateAsksNothing) {
  mw::DataSet dataSet("diet");
  // This earlier date must survive, because Esc comes before a new one has been typed.
  TempFolder::write("date.tmp", "\"01/01/95\"\r\n");
  con.press(key::Esc);
  mw::MealEntryLoop(con, dataSet);
  EXPECT_EQ(con.keysLeft(), 0u);
  EXPECT_EQ(con.text(12, 31, 22), "Enter date as MM/DD/YY");
  EXPECT_EQ(con.text(16, 34, 15), "or ESC to exit.");
  EXPECT_EQ(TempFolder::read("date.tmp"), "\"01/01/95\"\r\n");
  EXPECT_FALSE(std::filesystem::exists("diet.mfl"));
}

TEST_F(MealEntryLoop, QuestionsTakeOnlyYAndN) {
  mw::DataSet dataSet("diet");
  dateWithOneLine("021095", "b");
  // Enter, Esc and x do not answer the question, so the keys run out while it is still shown.
  con.press(key::Enter).press(key::Esc).type("x");
  EXPECT_THROW(mw::MealEntryLoop(con, dataSet), mw::ScriptExhausted);
  EXPECT_EQ(con.text(12, 23, 37), "Would you like to enter another date?");
  EXPECT_EQ(con.text(14, 36, 5), "(Y/N)");
  EXPECT_EQ(TempFolder::read("date.tmp"), "\"02/10/95\"\r\n");
}

TEST_F(MealEntryLoop, AnotherDateThenSortByCalendarDate) {
  mw::DataSet dataSet("diet");
  dateWithOneLine("011500", "b");
  con.type("y");
  dateWithOneLine("123199", "a");
  con.type("N");
  // Esc leaves the sort question open and Y accepts it. Entry order and plain text order would
  // both put 01/15/00 first; 12/31/99 leads only if the year counts first and 00 follows 99.
  con.press(key::Esc).type("Y");
  mw::MealEntryLoop(con, dataSet);
  EXPECT_EQ(con.keysLeft(), 0u);
  EXPECT_EQ(con.text(12, 25, 30), "Please hold on...........     ");
  EXPECT_EQ(con.text(14, 25, 33), "  ....Meal Entry is being sorted.");
  const auto lines = mealRecords("diet");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].get(mw::MealRecord::MealDate), "12/31/99");
  EXPECT_EQ(lines[1].get(mw::MealRecord::MealDate), "01/15/00");
}

TEST_F(MealEntryLoop, NoToTheSortLeavesTheFileInEntryOrder) {
  mw::DataSet dataSet("diet");
  dateWithOneLine("021095", "b");
  con.type("Y");
  dateWithOneLine("011596", "a");
  con.type("n");
  // The letters of SORT are passed over; n is the answer.
  con.type("SORT").type("n");
  mw::MealEntryLoop(con, dataSet);
  EXPECT_EQ(con.keysLeft(), 0u);
  EXPECT_EQ(con.text(12, 23, 30), "Would you like to SORT Files ?");
  const auto lines = mealRecords("diet");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].get(mw::MealRecord::MealDate), "02/10/95");
}

}  // namespace
