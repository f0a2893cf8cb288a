// The same again and quick add of the meal-day screen: the exact record
// appended, and a line that breaks the day totals refused before anything
// is written.
#include <gtest/gtest.h>

#include "base/error.h"
#include "core/meal_entry.h"
#include "meal_entry_fixture.h"
#include "support/error_of.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using mw::MealRecord;
using mwtest::errorOf;
using mwtest::TempFolder;
namespace key = mw::key;
using namespace mealtest;

const std::string Date = "05/14/93";

// An edited line of 05/14/93: values with decimals and an amount of its own.
const std::string Edited = [] {
  // The lambda runs at start-up and reads Date, which must therefore stay defined above it. Going
  // through set keeps each value in its field, padded to the fixed record layout.
  MealRecord r;
  r.set(MealRecord::MealDate, Date);
  r.set(MealRecord::ItemName, "MILK");
  r.set(MealRecord::ServingUnit, "cup");
  r.set(MealRecord::ServingSize, " 1");
  r.set(MealRecord::Amount, "0.75");
  const char* values[] = {" 112.5", " 3.75", " 15", " 90", " 0", " 9", " 6", " 9", " 8", " 0", " 2", " 0", " 1", " 1"};
  // Values and fields are paired by position, so the array needs an entry for each field of
  // MealNutrientFields, in that order.
  for (std::size_t i = 0; i < mw::MealNutrientFields.size(); ++i) r.set(mw::MealNutrientFields[i], values[i]);
  return r.bytes();
}();

// Letters and digits typed, other keys pressed.
void feed(HeadlessConsole& con, const std::vector<std::string>& keys) {
  // A string of several characters is text to type unless isExtended says it is one key; without
  // that test, keys such as Up would be typed as characters.
  for (const std::string& k : keys) {
    if (k.size() > 1 && !key::isExtended(k))
      con.type(k);
    else
      con.press(k);
  }
}

class SameAgain : public ::testing::Test {
 protected:
  // Runs after the members are built, so the temp folder exists before the date and the food bank
  // are written.
  void SetUp() override {
    mw::writeDateTmp(Date);
    writeFoodBank("diet", {{"APPLE", "each", "1", "80"}});
  }
  mw::DataSet dataSet{"diet"};
  TempFolder tf;
  HeadlessConsole con;
};

TEST_F(SameAgain, AppendsTheDatesLastLineByteForByte) {
  ASSERT_EQ(Edited.size(), 127u);
  const std::string other = mealLine("05/15/93", "BREAD", 10);
  // The line to copy is neither the first of its date nor the last of the file: TOAST comes before
  // it and a line of the next day after it. The copy goes to the end of the file, behind that
  // other day.
  TempFolder::write("diet.mfl", mealLine(Date, "TOAST", 1) + Edited + other);
  con.type("a").press(key::Esc);
  mw::MealEntry(con, dataSet, Date);
  EXPECT_EQ(con.keysLeft(), 0u);
  EXPECT_EQ(TempFolder::read("diet.mfl"), mealLine(Date, "TOAST", 1) + Edited + other + Edited);
  EXPECT_EQ(trimmed(con.text(9, 2, 10)), "MILK");
  EXPECT_EQ(con.text(9, 16, 5), "  112");  // shown as the listing rounds it
  EXPECT_EQ(con.text(23, 16, 5), "  225");
  // Each line is rounded before it is added: 112.5 counts as 112, twice, and TOAST brings 1, which
  // makes 225; rounding the sum would give 226. The record itself keeps 112.5.
  EXPECT_EQ(TempFolder::read("total.tmp"), "225,10,33,184,5,24,19\r\n");
  EXPECT_EQ(con.text(25, 1, 80), " A the same again   C quick add   N the note   in the food list: F2 recent foods");
  EXPECT_EQ(con.screen().cell(25, 1).bg(), 5);

  // After Ins adds a line, A copies that one (capital A alike).
  HeadlessConsole added;
  // Adds APPLE with an amount of 2, so its 80 calories become 160. Four lines were in the file;
  // this one and its copy make six, and the last two must be equal.
  added.press(key::Ins).type("ap").press(key::Enter).press(key::Enter).press(key::Enter).type("2").press(key::Enter);
  added.type("A").press(key::Esc);
  mw::MealEntry(added, dataSet, Date);
  const std::vector<MealRecord> lines = mealRecords("diet");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[4].bytes(), lines[5].bytes());
  EXPECT_EQ(lines[5].get(MealRecord::Amount), "2    ");
  EXPECT_EQ(lines[5].get(MealRecord::Calories), " 160  ");
}

TEST_F(SameAgain, ADateWithoutLinesSaysSoAndWritesNothing) {
  const std::string other = mealLine("05/15/93", "BREAD", 10);
  TempFolder::write("diet.mfl", other);
  // The message waits for a key, so the script runs dry there. The second console answers with x,
  // which returns to the meal-day screen, and Esc then leaves it.
  con.type("a");
  EXPECT_THROW(mw::MealEntry(con, dataSet, Date), mw::ScriptExhausted);
  EXPECT_EQ(con.text(10, 19, 46), "There is no line of 05/14/93 to eat again yet:");
  HeadlessConsole back;
  back.type("a").type("x").press(key::Esc);
  mw::MealEntry(back, dataSet, Date);
  EXPECT_EQ(back.keysLeft(), 0u);
  EXPECT_EQ(TempFolder::read("diet.mfl"), other);
  EXPECT_EQ(back.text(25, 1, 17), " A the same again") << "the meal-day screen is back";
}

TEST_F(SameAgain, ALineBeyondTheDayTotalsIsRefusedWithNothingWritten) {
  MealRecord big(mealLine(Date, "FEAST", 0));
  // One such line fits, but a second would bring the day to 40000, beyond a signed 16-bit integer.
  // The check has to come before the append: the file keeps one line and total.tmp the totals
  // without the copy.
  big.set(MealRecord::Calories, " 20000");
  TempFolder::write("diet.mfl", big.bytes());
  con.type("a");
  EXPECT_EQ(errorOf([&] { mw::MealEntry(con, dataSet, Date); }), mw::err::Overflow);
  EXPECT_EQ(TempFolder::read("diet.mfl"), big.bytes());
  EXPECT_EQ(TempFolder::read("total.tmp"), "20000,1,2,3,4,5,6\r\n");
}

class QuickAdd : public ::testing::Test {
 protected:
  void SetUp() override { mw::writeDateTmp(Date); }
  mw::DataSet dataSet{"diet"};
  TempFolder tf;
  HeadlessConsole con;
};

TEST_F(QuickAdd, TheFormWritesAnOrdinaryLineOfOneServing) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;  // after C
    std::string record;
  };
  // Values left empty become 0, an empty description becomes QUICK ADD, and 250.5 is stored as
  // 250, the even neighbour. In the last case Up returns to the description, where typing replaces
  // SNACK and the 100 already entered stays.
  const Case cases[] = {
      {"description and calories, then F10",
       {"PIZZA SLICE", key::Enter, "285", key::F10},
       "05/14/93PIZZA SLICE              serving 1      1     285   0     0      0      0     0     0     0 "
       "    0   0   0   0   0   0  "},
      {"empty description, every value, Enter on the last field",
       {key::Enter, "250.5", key::Enter, "2", key::Enter, "30", key::Enter, "400", key::Enter, "3",
        key::Enter, "12",    key::Enter, "9", key::Enter, "31", key::Enter, "10",  key::Enter, "15",
        key::Enter, "4",     key::Enter, "8", key::Enter, "6",  key::Enter, "7",   key::Enter},
       "05/14/93QUICK ADD                serving 1      1     250   2     30     400    3     12    9     31"
       "    10  15  4   8   6   7  "},
      {"Up goes back to a field",
       {"SNACK", key::Enter, "100", key::Up, "SNACK BAR", key::F10},
       "05/14/93SNACK BAR                serving 1      1     100   0     0      0      0     0     0     0 "
       "    0   0   0   0   0   0  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder per case, so the file must equal one single record. The date has to be written
    // again because it belongs to the folder.
    TempFolder sub;
    mw::writeDateTmp(Date);
    HeadlessConsole one;
    one.type("c");
    feed(one, c.keys);
    one.press(key::Esc);
    mw::MealEntry(one, dataSet, Date);
    EXPECT_EQ(one.keysLeft(), 0u);
    ASSERT_EQ(c.record.size(), 127u);
    EXPECT_EQ(TempFolder::read("diet.mfl"), c.record);
  }
}

TEST_F(QuickAdd, AWrongFieldIsNamedAndNothingIsWritten) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;  // after C; each ends with F10
    const char* message;
    int row, column;  // where the cursor goes back to
  };
  const std::string tooLong(30, 'X');
  // Each case breaks one rule and names the row and column of the field at fault. Vitamin A is
  // eight Downs below calories and stands in the right half of the form, hence column 62.
  const Case cases[] = {
      {"calories are required", {"LUNCH", key::F10}, " Calories: type a number of 0 or more.", 9, 25},
      {"calories not a number", {key::Enter, "abc", key::F10}, " Calories: type a number of 0 or more.", 9, 25},
      {"a description too long",
       {tooLong, key::Enter, "100", key::F10},
       " Description: type 1 to 25 characters (it has 30).",
       7,
       25},
      {"a description with a leading blank",
       {" TEA", key::Enter, "1", key::F10},
       " Description: must not start with a blank.",
       7,
       25},
      {"a percent too wide",
       {key::Enter, "100", key::Down, key::Down, key::Down, key::Down, key::Down, key::Down, key::Down, key::Down,
        "12345", key::F10},
       " Vitamin A (%): at most 4 characters fit (it has 5).",
       11,
       62},
      {"a negative value",
       {key::Enter, "100", key::Enter, "-1", key::F10},
       " Saturated fat (g): type a number of 0 or more.",
       11,
       25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessConsole one;
    one.type("c");
    feed(one, c.keys);
    // After the message the form stays open for a correction, so the script runs out instead of
    // the call returning.
    EXPECT_THROW(mw::MealEntry(one, dataSet, Date), mw::ScriptExhausted);
    EXPECT_EQ(trimmed(one.text(20, 3, 76)), c.message);
    EXPECT_EQ(one.screen().cell(20, 4).bg(), 4);
    EXPECT_EQ(one.screen().row(), c.row);
    // A lower bound, as the cursor may stand behind text already in the field.
    EXPECT_GE(one.screen().col(), c.column);
    EXPECT_EQ(TempFolder::read("diet.mfl"), "");
  }
  // Esc leaves the form: the meal-day screen as it was, nothing written.
  HeadlessConsole esc;
  // The first Esc closes the form and drops PIE, the second leaves the meal-day screen.
  esc.type("c").type("PIE").press(key::Esc).press(key::Esc);
  mw::MealEntry(esc, dataSet, Date);
  EXPECT_EQ(esc.keysLeft(), 0u);
  EXPECT_EQ(TempFolder::read("diet.mfl"), "");
  EXPECT_EQ(esc.text(25, 1, 17), " A the same again");
}

TEST_F(QuickAdd, ALineBeyondTheDayTotalsIsRefusedWithNothingWritten) {
  MealRecord big(mealLine(Date, "FEAST", 0));
  big.set(MealRecord::Calories, " 30000");
  TempFolder::write("diet.mfl", big.bytes());
  // Enter skips the description. 30000 + 5000 = 35000 is again too much for the day, so F10 ends
  // in the overflow error with the file and total.tmp as they were.
  con.type("c").press(key::Enter).type("5000").press(key::F10);
  EXPECT_EQ(errorOf([&] { mw::MealEntry(con, dataSet, Date); }), mw::err::Overflow);
  EXPECT_EQ(TempFolder::read("diet.mfl"), big.bytes());
  EXPECT_EQ(TempFolder::read("total.tmp"), "30000,1,2,3,4,5,6\r\n");
}

}  // namespace
