/*
 * Drives the meal-entry screen for one date with scripted keys and a small food bank, then checks
 * the screen, the records added to the meal file and the totals in total.tmp. The usual path is
 * Ins, a few letters, a food from the list and an amount; the stored values are the food's values
 * times the amount over the serving size. Esc at the prompt for a further line lets MealEntry
 * return. A script that stops earlier throws ScriptExhausted, which leaves the screen at the
 * prompt being tested.
 */
#include "core/meal_entry.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "diary/meal_day.h"
#include "meal_entry_fixture.h"
#include "store/data_set.h"
#include "store/serving_values.h"
#include "terminal/keys.h"

namespace {

using mw::FoodItemRecord;
using mw::HeadlessConsole;
using mw::MealRecord;
using mwtest::TempFolder;
namespace key = mw::key;
using namespace mealtest;

const std::string Date = "05/14/93";

class MealEntry : public ::testing::Test {
 protected:
  // These tests call MealEntry without MealEntryLoop, so the date.tmp of a typed date has to be
  // written here. The members are built before SetUp runs, so tf already exists by then.
  void SetUp() override { mw::writeDateTmp(Date); }

  // Ins, letters and Enter, Enter twice on the first name listed, the amount.
  void addItem(const std::string& letters, const std::string& amount) {
    con.press(key::Ins).type(letters).press(key::Enter).press(key::Enter).press(key::Enter);
    con.type(amount).press(key::Enter);
  }
  // Plays the queued keys, so the files and the whole script must be ready before this call.
  // addItem alone stores nothing.
  void run() { mw::MealEntry(con, dataSet, Date); }

  mw::DataSet dataSet{"diet"};

  TempFolder tf;
  HeadlessConsole con;
};

// Worked values: 150 * 3 / 2 = 225; 5 * 1 / 2 = 2.5 goes to 2 and 7 * 1 / 2 = 3.5 to 4, both to
// the even neighbour. The text .1% counts as 0 in a percent field, but as 0.1 for carbohydrates,
// where 0.1 * 20 gives 2.
TEST_F(MealEntry, ServingArithmetic) {
  using F = FoodItemRecord;
  struct Case {
    const char* name;
    Food food;
    const char* amount;
    mw::Field field;  // of the meal record
    // Full field text, padding included: calories take 6 characters, vitamins and iron 4, sodium
    // 7. A value that is not negative starts with a blank, which is given up when the digits need
    // the room, as in 1250.
    const char* stored;
  } cases[] = {
      {"150 calories per 2, eaten 3", {"RICE", "cup", "2", "150"}, "3", MealRecord::Calories, " 225  "},
      {"150 calories per 2, eaten 1", {"RICE", "cup", "2", "150"}, "1", MealRecord::Calories, " 75   "},
      {"half rounds down to even", {"RICE", "cup", "2", "5"}, "1", MealRecord::Calories, " 2    "},
      {"half rounds up to even", {"RICE", "cup", "2", "7"}, "1", MealRecord::Calories, " 4    "},
      {"negative amount", {"RICE", "cup", "1", "150"}, "-2", MealRecord::Calories, "-300  "},
      {"serving size with blanks", {"RICE", "cup", " 1.5 ", "150"}, "3", MealRecord::Calories, " 300  "},
      {"percent marker .1% is 0",
       {"RICE", "cup", "1", "1", {{F::VitaminC, ".1% "}}},
       "5",
       MealRecord::VitaminC,
       " 0  "},
      {"percent marker ' %  ' is 0", {"RICE", "cup", "1", "1", {{F::Iron, " %  "}}}, "5", MealRecord::Iron, " 0  "},
      {"carbohydrates read .1% as 0.1",
       {"RICE", "cup", "1", "1", {{F::Carbohydrates, ".1% "}}},
       "20",
       MealRecord::Carbohydrates,
       " 2    "},
      {"a plain percent is scaled",
       {"RICE", "cup", "1", "1", {{F::VitaminA, "15"}}},
       "2",
       MealRecord::VitaminA,
       " 30 "},
      {"a four-digit percent loses its blank",
       {"RICE", "cup", "1", "1", {{F::VitaminA, "125"}}},
       "10",
       MealRecord::VitaminA,
       "1250"},
      {"sodium 7 wide", {"RICE", "cup", "1", "1", {{F::Sodium, "1200"}}}, "20", MealRecord::Sodium, " 24000 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folder, so date.tmp must be written again and the meal file starts
    // out missing. dataSet is shared by the cases and has to follow the files of the current
    // folder.
    TempFolder sub;
    mw::writeDateTmp(Date);
    writeFoodBank("diet", {c.food});
    HeadlessConsole one;
    // No letters are typed; the empty entry is accepted and the only food is picked.
    one.press(key::Ins)
        .press(key::Enter)
        .press(key::Enter)
        .press(key::Enter)
        .type(c.amount)
        .press(key::Enter)
        .press(key::Esc);
    mw::MealEntry(one, dataSet, Date);
    const auto lines = mealRecords("diet");
    // An ASSERT, since lines[0] is read next; a failure here ends the test and skips the remaining
    // cases.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].get(c.field), c.stored);
  }
}

TEST_F(MealEntry, MealRecordHoldsTheDateTheFoodAndTheTypedAmount) {
  writeFoodBank("diet", {{"BROWN RICE", "cup", "2", "150", {{FoodItemRecord::Protein, "4"}}}});
  addItem("br", "1.3333");
  con.press(key::Esc);
  run();
  const auto lines = mealRecords("diet");
  ASSERT_EQ(lines.size(), 1u);
  const MealRecord& r = lines[0];
  EXPECT_EQ(r.get(MealRecord::MealDate), Date);
  EXPECT_EQ(r.get(MealRecord::ItemName), "BROWN RICE               ");
  EXPECT_EQ(r.get(MealRecord::ServingUnit), "cup    ");
  EXPECT_EQ(r.get(MealRecord::ServingSize), "2       ");
  // The field is five characters wide, so the last digit of 1.3333 is dropped from the stored
  // text.
  EXPECT_EQ(r.get(MealRecord::Amount), "1.333");
  // The whole amount counts: 150 * 1.3333 / 2 = 99.9975.
  EXPECT_EQ(r.get(MealRecord::Calories), " 100  ");
  // 4 * 1.3333 / 2 = 2.6666, which rounds to 3.
  EXPECT_EQ(r.get(MealRecord::Protein), " 3    ");
  // The food bank entry never set cholesterol; an unset value is stored as 0, not left blank.
  EXPECT_EQ(r.get(MealRecord::Cholesterol), " 0     ");
  EXPECT_EQ(TempFolder::read("total.tmp"), "100,0,0,0,0,0,3\r\n");
  EXPECT_EQ(TempFolder::read("diet.mfl").size(), 127u);
}

TEST_F(MealEntry, ServingPromptShowsTheSizeAndUnit) {
  writeFoodBank("diet", {{"MILK", "fl oz", "1.5", "100"}});
  con.press(key::Ins).press(key::Enter).press(key::Enter).press(key::Enter);
  // The keys end at the amount prompt, so the exception leaves that prompt on screen for the
  // checks below.
  EXPECT_THROW(run(), mw::ScriptExhausted);
  EXPECT_EQ(con.text(10, 34, 32), "The suggested serving size is : ");
  EXPECT_EQ(con.text(10, 66, 13), " 1.5  fl oz  ");
  EXPECT_EQ(con.text(12, 34, 40), "How many fl oz  did you eat?            ");
  // The white input field covers column 35 and has ended by column 41, where the blue background
  // is back.
  EXPECT_EQ(con.screen().cell(14, 35).bg(), 7);
  EXPECT_EQ(con.screen().cell(14, 41).bg(), 1);
  EXPECT_EQ(con.screen().cell(14, 42).ch, 17);
  EXPECT_EQ(con.text(14, 45, 19), " enter amount here.");
  EXPECT_EQ(con.text(18, 34, 31), "Press  F5  for conversion help.");
  // Column 40 is the second blank after "Press", so the highlight begins before the F5 itself.
  EXPECT_EQ(con.screen().cell(18, 40).fg(), 4);
  EXPECT_EQ(con.screen().cell(18, 40).bg(), 7);
}

TEST_F(MealEntry, AmountThatReadsAsZeroAsksAgain) {
  writeFoodBank("diet", {{"RICE", "cup", "1", "10"}});
  con.press(key::Ins).press(key::Enter).press(key::Enter).press(key::Enter);
  // Three answers are refused in turn: 0, an empty entry and letters. Only the 2 is accepted, with
  // nothing left over from the earlier tries, and 10 * 2 / 1 = 20 is stored.
  con.type("0")
      .press(key::Enter)
      .press(key::Enter)
      .type("abc")
      .press(key::Enter)
      .type("2")
      .press(key::Enter)
      .press(key::Esc);
  run();
  const auto lines = mealRecords("diet");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].get(MealRecord::Amount), "2    ");
  EXPECT_EQ(lines[0].get(MealRecord::Calories), " 20   ");
}

TEST_F(MealEntry, EscAtTheAmountReturnsToTheListAtTheFirstRecord) {
  writeFoodBank("diet", numberedFoods(30));
  // FOOD 20 is the first name that begins with these letters. Finding FOOD 01 under the bar
  // afterwards shows that Esc does not go back to the searched place.
  con.press(key::Ins).type("food 2").press(key::Enter).press(key::Enter).press(key::Enter).press(key::Esc);
  EXPECT_THROW(run(), mw::ScriptExhausted);
  EXPECT_EQ(trimmed(con.text(6, 2, 25)), "FOOD 01");
  EXPECT_EQ(barRow(con), 6);
  EXPECT_EQ(con.text(12, 34, 31), " Place Cursor Bar over ITEM    ");
}

TEST_F(MealEntry, LettersEscLeavesTheScreenAsItWas) {
  writeFoodBank("diet", numberedFoods(3));
  TempFolder::write("diet.mfl", mealLine(Date, "TOAST", 10));
  HeadlessConsole first;
  // With no keys queued, this run stops at its first prompt and gives the reference screen. It
  // must see the same files as the second run for the pages to compare equal.
  EXPECT_THROW(mw::MealEntry(first, dataSet, Date), mw::ScriptExhausted);
  con.press(key::Ins).type("fo").press(key::Esc);
  EXPECT_THROW(run(), mw::ScriptExhausted);
  EXPECT_TRUE(con.screen().page(0) == first.screen().page(0));
  EXPECT_EQ(mealRecords("diet").size(), 1u);
}

TEST_F(MealEntry, SixteenthLineStartsAFreshGridAndTotalsAllLines) {
  writeFoodBank("diet", {{"EGG", "each", "1", "70"}});
  std::string meals;
  // Fifteen lines fill rows 7 to 21, so the next one has no row left on this grid.
  for (int i = 0; i < 15; ++i) meals += mealLine(Date, "TOAST", 10);
  TempFolder::write("diet.mfl", meals);
  addItem("", "1");
  EXPECT_THROW(run(), mw::ScriptExhausted);
  EXPECT_EQ(trimmed(con.text(7, 2, 10)), "EGG");
  EXPECT_EQ(con.text(7, 16, 5), "   70");
  for (int r = 8; r <= 21; ++r) EXPECT_EQ(trimmed(con.text(r, 2, 10)), "") << r;
  // The totals also count the lines no longer shown: calories 15 * 10 + 70 = 220, the next column
  // 15 * 11 + 0 = 165.
  EXPECT_EQ(con.text(23, 16, 5), "  220");
  EXPECT_EQ(con.text(23, 28, 5), "  165");
  EXPECT_EQ(TempFolder::read("total.tmp"), "220,165,180,195,210,225,240\r\n");
}

TEST_F(MealEntry, LinesGoUnderTheStoredOnesAndInsAddsMore) {
  writeFoodBank("diet", {{"APPLE", "each", "1", "80"}, {"BREAD", "slice", "1", "120"}});
  // The line of 05/15/93 belongs to another date: it is neither listed nor totalled, yet keeps its
  // place in the file. That is why the new lines are records 2 and 3, counted from 0.
  TempFolder::write("diet.mfl", mealLine(Date, "TOAST", 10) + mealLine("05/15/93", "OTHER", 1));
  addItem("a", "1");
  addItem("b", "2");
  con.press(key::Esc);
  run();
  EXPECT_EQ(trimmed(con.text(7, 2, 10)), "TOAST");
  EXPECT_EQ(trimmed(con.text(8, 2, 10)), "APPLE");
  EXPECT_EQ(trimmed(con.text(9, 2, 10)), "BREAD");
  EXPECT_EQ(con.text(9, 16, 5), "  240");
  // TOAST 10, APPLE 80 and BREAD 120 * 2 make 330; the other totals are TOAST's alone.
  EXPECT_EQ(con.text(23, 16, 5), "  330");
  EXPECT_EQ(TempFolder::read("total.tmp"), "330,11,12,13,14,15,16\r\n");
  const auto lines = mealRecords("diet");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(trimmed(lines[2].get(MealRecord::ItemName)), "APPLE");
  EXPECT_EQ(trimmed(lines[3].get(MealRecord::ItemName)), "BREAD");
}

TEST_F(MealEntry, PagedListingAnswersInsAndOffersPageUp) {
  writeFoodBank("diet", {{"EGG", "each", "1", "70"}});
  std::string meals;
  for (int i = 0; i < 16; ++i) meals += mealLine(Date, "TOAST", 1);
  TempFolder::write("diet.mfl", meals);
  // PgDn, Ins at the end of the listing goes straight to the picker.
  con.press(key::PgDn)
      .press(key::Ins)
      .press(key::Enter)
      .press(key::Enter)
      .press(key::Enter)
      .type("1")
      .press(key::Enter);
  EXPECT_THROW(run(), mw::ScriptExhausted);
  // The sixteenth stored line is alone on the second page in row 7, so the new one goes to row 8.
  EXPECT_EQ(trimmed(con.text(8, 2, 10)), "EGG");
  EXPECT_EQ(con.text(4, 41, 19), " PAGE UP to review ");
  EXPECT_EQ(con.screen().cell(4, 41).bg(), 5);

  // PgUp lists the date again from its first line, now 17 of them.
  HeadlessConsole again;
  // The first session left 17 lines and this one adds another, hence 18 records at the end.
  again.press(key::PgDn)
      .press(key::Ins)
      .press(key::Enter)
      .press(key::Enter)
      .press(key::Enter)
      .type("1")
      .press(key::Enter);
  // The x is ignored; PgUp then goes back to a full first page, with more to follow.
  again.type("x").press(key::PgUp);
  EXPECT_THROW(mw::MealEntry(again, dataSet, Date), mw::ScriptExhausted);
  EXPECT_EQ(again.text(4, 20, 16), " PGDN  for more ");
  EXPECT_EQ(trimmed(again.text(7, 2, 10)), "TOAST");
  EXPECT_EQ(trimmed(again.text(21, 2, 10)), "TOAST");
  EXPECT_EQ(mealRecords("diet").size(), 18u);
}

TEST_F(MealEntry, CapitalRActsAsInsAndCapitalIAsPageUp) {
  writeFoodBank("diet", {{"EGG", "each", "1", "70"}});
  // No stored line: R at the first prompt opens the picker, R after the new line opens it again.
  con.type("R").press(key::Enter).press(key::Enter).press(key::Enter).type("1").press(key::Enter).type("R");
  EXPECT_THROW(run(), mw::ScriptExhausted);
  EXPECT_EQ(con.text(12, 34, 31), "Enter first few letters of ITEM");
  EXPECT_EQ(mealRecords("diet").size(), 1u);

  // 17 lines now: Q pages, R at the end adds a line, I lists the date again from its first line.
  std::string meals;
  for (int i = 0; i < 16; ++i) meals += mealLine(Date, "TOAST", 1);
  // The old contents are read before write is entered, so the EGG line saved above survives and
  // now stands behind the 16 TOAST lines.
  TempFolder::write("diet.mfl", meals + TempFolder::read("diet.mfl"));
  HeadlessConsole paged;
  paged.type("Q").type("R").press(key::Enter).press(key::Enter).press(key::Enter).type("1").press(key::Enter);
  paged.type("I");
  EXPECT_THROW(mw::MealEntry(paged, dataSet, Date), mw::ScriptExhausted);
  EXPECT_EQ(mealRecords("diet").size(), 18u);
  EXPECT_EQ(paged.text(4, 20, 16), " PGDN  for more ");
  EXPECT_EQ(trimmed(paged.text(7, 2, 10)), "TOAST");
  EXPECT_EQ(paged.keysLeft(), 0u);
}

// The 16-bit limits are -32768 and 32767. The cases give 20000 * 2 = 40000, its negative, 30000 +
// 5000 = 35000 as a total, and 9999 * 9 = 89991. The two percents give 10000 and -1000, five
// characters each for a field of four.
TEST_F(MealEntry, ValuesThatDoNotFitAreErrorSixBeforeAnythingIsWritten) {
  using F = FoodItemRecord;
  struct Case {
    const char* name;
    Food food;
    const char* amount;
    std::string meals;
  } cases[] = {
      {"a value above 16 bits", {"RICE", "cup", "1", "20000"}, "2", ""},
      {"a value below 16 bits", {"RICE", "cup", "1", "20000"}, "-2", ""},
      {"a total above 16 bits", {"RICE", "cup", "1", "30000"}, "1", mealLine(Date, "BIG", 5000)},
      {"a percent too wide for its field", {"RICE", "cup", "1", "1", {{F::VitaminA, "100"}}}, "100", ""},
      {"a negative percent too wide", {"RICE", "cup", "1", "1", {{F::Iron, "-10"}}}, "100", ""},
      {"a carbohydrate value above 16 bits", {"RICE", "cup", "1", "1", {{F::Carbohydrates, "9999"}}}, "9", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder sub;
    mw::writeDateTmp(Date);
    writeFoodBank("diet", {c.food});
    TempFolder::write("diet.mfl", c.meals);
    HeadlessConsole one;
    one.press(key::Ins).press(key::Enter).press(key::Enter).press(key::Enter).type(c.amount).press(key::Enter);
    try {
      mw::MealEntry(one, dataSet, Date);
      ADD_FAILURE() << "no error";
    } catch (const mw::Error& e) {
      EXPECT_EQ(e.number(), mw::err::Overflow);
    }
    // The file must match byte for byte, so a value that fails cannot leave a partly filled record
    // behind.
    EXPECT_EQ(TempFolder::read("diet.mfl"), c.meals);
    // total.tmp still holds what listing the stored lines gave: zeros without any, or the seven
    // values of BIG counted up from 5000.
    const std::string totals = c.meals.empty() ? "0,0,0,0,0,0,0\r\n" : "5000,5001,5002,5003,5004,5005,5006\r\n";
    EXPECT_EQ(TempFolder::read("total.tmp"), totals);
  }
}

TEST_F(MealEntry, FullMealFileTakesNoFurtherLine) {
  writeFoodBank("diet", {{"RICE", "cup", "1", "10"}});
  // 32767 records of 127 blanks, 4,161,409 bytes. Their blank dates do not match Date, so the
  // listing is empty and the totals stay 0; one more record would be number 32768.
  const std::string full(32767u * 127u, ' ');
  TempFolder::write("diet.mfl", full);
  con.press(key::Ins).press(key::Enter).press(key::Enter).press(key::Enter).type("1").press(key::Enter);
  try {
    run();
    ADD_FAILURE() << "no error";
  } catch (const mw::Error& e) {
    EXPECT_EQ(e.number(), mw::err::Overflow);
  }
  EXPECT_EQ(TempFolder::read("diet.mfl").size(), full.size());
  EXPECT_EQ(TempFolder::read("total.tmp"), "0,0,0,0,0,0,0\r\n");
}

TEST_F(MealEntry, ZeroServingSizeIsDivisionByZero) {
  // A serving size of blanks reads as zero, so it is refused like a typed 0.
  EXPECT_THROW(mw::servingFactor("2", "   "), mw::Error);
  try {
    mw::servingFactor("2", "0");
  } catch (const mw::Error& e) {
    EXPECT_EQ(e.number(), mw::err::DivisionByZero);
  }
  // The factor is the amount over the serving size: 3 / 2 = 1.5.
  EXPECT_FLOAT_EQ(mw::servingFactor("3", "2"), 1.5f);
}

TEST_F(MealEntry, EscAtOnceLeavesAndResetsTheTotals) {
  TempFolder::write("total.tmp", "9,9,9,9,9,9,9\r\n");
  // No food bank or meal file exists here, and leaving at the first prompt needs neither. The old
  // nines in total.tmp must still be replaced by zeros.
  con.type("x").press(key::Esc);
  run();
  EXPECT_EQ(TempFolder::read("total.tmp"), "0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(con.keysLeft(), 0u);
}

}  // namespace
