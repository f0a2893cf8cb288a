// Recent foods: found from the meal file, shown from the picker, taken with
// two Enters.
#include "store/recent_foods.h"

#include <gtest/gtest.h>

#include "core/meal_entry.h"
#include "meal_entry_fixture.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using mw::MealRecord;
using mwtest::TempFolder;
namespace key = mw::key;
using namespace mealtest;

const std::string Date = "01/03/26";

// One line of the diary as bytes. The amount and unit are set over those of mealLine, because they
// are what the recent foods list must bring back.
std::string line(const std::string& date, const std::string& name, const std::string& amount,
                 const std::string& unit = "cup") {
  MealRecord r(mealLine(date, name, 10));
  r.set(MealRecord::Amount, amount);
  r.set(MealRecord::ServingUnit, unit);
  return r.bytes();
}

class RecentFoods : public ::testing::Test {
 protected:
  // A small diary out of date order: the newest lines are those of 01/02/26
  // wherever they stand, CAKE is no longer in the food bank, APPLE and BREAD
  // were eaten more than once, and the two-digit year 99 is 1999.
  void SetUp() override {
    // The foods stand in alphabetical order and their places count from 1, so BREAD is record 2;
    // the expected results refer to these numbers.
    writeFoodBank("diet", {{"APPLE", "each", "1", "80"},
                           {"BREAD", "slice", "1", "120"},
                           {"MILK", "cup", "1", "100"},
                           {"RICE", "cup", "2", "200"},
                           {"TEA", "cup", "1", "2"}});
    TempFolder::write("diet.mfl", line("12/30/25", "BREAD", "2", "slice") + line("01/02/26", "APPLE", "1", "each") +
                                      line("01/02/26", "MILK", "0.5") + line("12/31/25", "RICE", "3") +
                                      line("01/02/26", "CAKE", "1") + line("01/01/26", "APPLE", "2", "each") +
                                      line("01/02/26", "BREAD", "1.5", "slice") + line("12/31/99", "TEA", "4"));
    mw::writeDateTmp(Date);
  }
  // The meal file is refreshed on every call, so a test can write a new diet.mfl and ask again.
  std::vector<mw::RecentFood> found(std::size_t limit) {
    return mw::recentFoods(dataSet.meals().refresh(), dataSet.foodBank(), limit);
  }

  mw::DataSet dataSet{"diet"};
  TempFolder tf;
  HeadlessConsole con;
};

TEST_F(RecentFoods, NewestFirstEachFoodOnceAndOnlyFoodsOfTheFoodBank) {
  const std::vector<mw::RecentFood> foods = found(18);
  struct Expected {
    long record;
    const char *date, *amount, *unit;
  };
  // Among lines of one date the later in the file comes first: BREAD, MILK, then APPLE, all of
  // 01/02/26. The older lines of APPLE and BREAD are passed over, so each food shows the amount
  // and unit of its newest line. TEA comes last because its year is 1999.
  const Expected expected[] = {{2, "01/02/26", "1.5", "slice"},
                               {3, "01/02/26", "0.5", "cup"},
                               {1, "01/02/26", "1", "each"},
                               {4, "12/31/25", "3", "cup"},
                               {5, "12/31/99", "4", "cup"}};
  // The sizes must agree before the loop, which uses the same index for both lists.
  ASSERT_EQ(foods.size(), std::size(expected));
  for (std::size_t i = 0; i < foods.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(foods[i].record, expected[i].record);
    EXPECT_EQ(foods[i].date, expected[i].date);
    EXPECT_EQ(foods[i].amount, expected[i].amount);
    EXPECT_EQ(foods[i].unit, expected[i].unit);
  }
  // The limit counts foods, not diary lines, and cuts the list off after the newest.
  EXPECT_EQ(found(2).size(), 2u);
  TempFolder::write("diet.mfl", line("01/02/26", "CAKE", "1"));
  EXPECT_TRUE(found(18).empty()) << "a diary of foods no longer in the food bank";
}

TEST_F(RecentFoods, F2AtTheLettersThenTwoEntersLogTheNewestFoodAgain) {
  con.press(key::Ins).press(key::F2);
  // The keys end on the list of recent foods, which is then read from the screen: five foods on
  // rows 6 to 10, with the bar on the newest.
  EXPECT_THROW(mw::MealEntry(con, dataSet, Date), mw::ScriptExhausted);
  EXPECT_EQ(con.text(2, 20, 47), "*****  diet's   R E C E N T   F O O D S  ***** ");
  EXPECT_EQ(trimmed(con.text(6, 2, 51)), "BREAD                     \xB3 01/02/26  1.5   slice");
  EXPECT_EQ(trimmed(con.text(7, 2, 51)), "MILK                      \xB3 01/02/26  0.5   cup");
  EXPECT_EQ(trimmed(con.text(10, 2, 51)), "TEA                       \xB3 12/31/99  4     cup");
  EXPECT_EQ(trimmed(con.text(11, 2, 51)), "") << "CAKE is left out";
  EXPECT_EQ(barRow(con), 6);

  HeadlessConsole two;
  two.press(key::Ins).press(key::F2).press(key::Enter);
  EXPECT_THROW(mw::MealEntry(two, dataSet, Date), mw::ScriptExhausted);
  // The serving step on the picker's screen, the last amount as its default.
  EXPECT_EQ(two.text(12, 34, 31), "How many slice  did you eat?   ");
  // The amount offered is that of the newest BREAD line, 1.5, not the 2 of 12/30/25.
  EXPECT_EQ(two.text(14, 35, 6), "1.5   ");
  EXPECT_EQ(trimmed(two.text(barRow(two), 2, 25)), "BREAD");

  const std::string before = TempFolder::read("diet.mfl");
  HeadlessConsole logged;
  // The first Enter takes the food under the bar, the second accepts the amount offered, and Esc
  // leaves meal entry.
  logged.press(key::Ins).press(key::F2).press(key::Enter).press(key::Enter).press(key::Esc);
  mw::MealEntry(logged, dataSet, Date);
  // A key left over would mean that the flow ended before it had read them all.
  EXPECT_EQ(logged.keysLeft(), 0u);
  MealRecord expected;
  expected.set(MealRecord::MealDate, Date);
  expected.set(MealRecord::ItemName, "BREAD");
  expected.set(MealRecord::ServingUnit, "slice");
  expected.set(MealRecord::ServingSize, "1");
  expected.set(MealRecord::Amount, "1.5");
  // BREAD has 120 calories for a serving of 1 slice, so 1.5 slices give 180. The food bank has no
  // other nutrient for it, and those fields become 0.
  for (std::size_t i = 0; i < mw::MealNutrientFields.size(); ++i)
    expected.set(mw::MealNutrientFields[i], i == 0 ? " 180" : " 0");
  // The old contents must stand unchanged in front of the new record: logging only appends.
  EXPECT_EQ(TempFolder::read("diet.mfl"), before + expected.bytes());
}

TEST_F(RecentFoods, FromTheListAnotherAmountAndEscBackToTheRecentFoods) {
  // F2 on the picker's list; Down to MILK; Esc at the amount lists the
  // recent foods again; then 2 cups of MILK.
  con.press(key::Ins).press(key::Enter).press(key::F2).press(key::Down).press(key::Enter).press(key::Esc);
  EXPECT_THROW(mw::MealEntry(con, dataSet, Date), mw::ScriptExhausted);
  EXPECT_EQ(con.text(2, 20, 47), "*****  diet's   R E C E N T   F O O D S  ***** ");

  const std::string before = TempFolder::read("diet.mfl");
  HeadlessConsole other;
  // The typed 2 takes the place of the 0.5 offered for MILK.
  other.press(key::Ins).press(key::Enter).press(key::F2).press(key::Down).press(key::Enter).type("2");
  other.press(key::Enter).press(key::Esc);
  mw::MealEntry(other, dataSet, Date);
  const std::vector<MealRecord> lines = mealRecords("diet");
  // Eight lines from the fixture and the one just logged.
  ASSERT_EQ(lines.size(), 9u);
  // Fields come back padded to their full width: the name is filled up to 25 characters. The
  // calories are 2 cups at 100 each.
  EXPECT_EQ(lines.back().get(MealRecord::ItemName), std::string("MILK") + std::string(21, ' '));
  EXPECT_EQ(lines.back().get(MealRecord::Amount), "2    ");
  EXPECT_EQ(lines.back().get(MealRecord::Calories), " 200  ");

  // Esc in the recent foods goes back to the letters; an empty diary says so.
  TempFolder::write("diet.mfl", "");
  HeadlessConsole none;
  // With no recent food to show, F2 and the Enter after it end at the question for the first
  // letters, and nothing is written to the diary.
  none.press(key::Ins).press(key::F2).press(key::Enter);
  EXPECT_THROW(mw::MealEntry(none, dataSet, Date), mw::ScriptExhausted);
  EXPECT_EQ(none.text(12, 34, 31), "Enter first few letters of ITEM");
  EXPECT_EQ(TempFolder::read("diet.mfl"), "");
}

}  // namespace
