/*
 * Runs the food picker on scripted keys against small food banks written for each test, and checks
 * the record it returns or the screen it waits on. The picker goes from a letter prompt to a list
 * with a cursor bar, then to a confirmation: Enter moves one stage on, Esc one stage back, and Esc
 * at the letters leaves without a record. The list fills rows 6 to 23, so a page is 18 names.
 * Where a script runs out, ScriptExhausted ends the call and the screen stays as the last key left
 * it.
 */
#include "core/food_picker.h"

#include <gtest/gtest.h>

#include "meal_entry_fixture.h"
#include "store/data_set.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using mwtest::TempFolder;
namespace key = mw::key;
using namespace mealtest;

// Holds one console and data set for tests that need a single run; tests with several scripts make
// their own consoles, since a script is used up by its run.
class FoodPicker : public ::testing::Test {
 protected:
  // Runs the picker until it returns or waits for a key the script lacks.
  bool run(mw::PickerStart start = mw::PickerStart::AskLetters) {
    try {
      picked_ = mw::FoodPicker(con, dataSet, start);
      // Leaving by Esc gives no value, so record keeps what it had, which is -1 in a fresh
      // fixture.
      record = picked_.value_or(record);
      return true;
    } catch (const mw::ScriptExhausted&) {
      // Not a failure in itself: false tells the test that the picker was still waiting, and
      // picked_ and record are unchanged.
      return false;
    }
  }
  std::string shown(int row) const { return trimmed(con.text(row, 2, 25)); }
  // A barRow of 0 means no bar was found, and no row is read then.
  std::string barName() const { return barRow(con) ? shown(barRow(con)) : ""; }

  TempFolder tf;
  mw::DataSet dataSet{"diet"};
  HeadlessConsole con;
  long record = -1;
  std::optional<long> picked_;
};

TEST_F(FoodPicker, FrameAndLetterPrompt) {
  writeFoodBank("diet", numberedFoods(3));
  // With no keys at all the picker stops at its first wait, the letter prompt, so the frame is
  // checked before any list is drawn.
  EXPECT_FALSE(run());
  const mw::Screen& s = con.screen();
  EXPECT_EQ(s.cell(1, 1).ch, 205);
  EXPECT_EQ(s.cell(3, 80).ch, 205);
  EXPECT_EQ(con.text(2, 20, 44), "*****  diet's   F O O D    L I S T  *****   ");
  EXPECT_EQ(con.text(4, 2, 17), "Use Arrow keys - ");
  EXPECT_EQ(s.cell(4, 19).ch, 25);
  EXPECT_EQ(s.cell(4, 21).ch, 24);
  EXPECT_EQ(con.text(4, 22, 14), "   PGUP   PGDN");
  EXPECT_EQ(con.text(4, 64, 14), "<ESC> to exit.");
  EXPECT_EQ(s.cell(4, 2).fg(), 4);
  EXPECT_EQ(s.cell(5, 40).ch, 223);
  EXPECT_EQ(s.cell(6, 27).ch, 179);
  EXPECT_EQ(s.cell(22, 27).ch, 179);
  EXPECT_EQ(con.text(12, 34, 31), "Enter first few letters of ITEM");
  EXPECT_EQ(s.cell(14, 34).bg(), 7);
  EXPECT_EQ(s.cell(14, 41).bg(), 7);
}

// The letters needn't begin any name. "appz" sorts after APPLE and Apple pie, so the list opens at
// APRICOT; "c" has no name of its own and opens at ZUCCHINI. Case makes no difference.
TEST_F(FoodPicker, LettersOpenTheListAtTheFirstNameAtOrAfterThem) {
  struct Case {
    const char* typed;
    const char* first;
  } cases[] = {
      {"app", "APPLE"}, {"APP", "APPLE"},  {"aPp", "APPLE"},  {"appz", "APRICOT"},      {"", "ALMONDS"},
      {"b", "BANANA"},  {"ban", "BANANA"}, {"c", "ZUCCHINI"}, {"zucchini", "ZUCCHINI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TempFolder sub;
    writeFoodBank("diet", {{"ALMONDS"}, {"APPLE"}, {"Apple pie"}, {"APRICOT"}, {"BANANA"}, {"ZUCCHINI"}});
    HeadlessConsole one;
    one.type(c.typed).press(key::Enter);
    EXPECT_THROW(mw::FoodPicker(one, dataSet), mw::ScriptExhausted);
    EXPECT_EQ(trimmed(one.text(6, 2, 25)), c.first);
    // The name found goes to the top row of the list with the bar on it, wherever it stands in the
    // food bank.
    EXPECT_EQ(barRow(one), 6);
    EXPECT_EQ(one.text(12, 34, 31), " Place Cursor Bar over ITEM    ");
    EXPECT_EQ(one.text(14, 34, 31), " Press <ENTER> to Activate.    ");
  }
}

TEST_F(FoodPicker, NoMatchingNameStaysAtTheLetterPrompt) {
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "empty food bank" : "letters after the last name");
    TempFolder sub;
    writeFoodBank("diet", empty ? std::vector<Food>{} : numberedFoods(3));
    HeadlessConsole one;
    one.type("zz").press(key::Enter);
    EXPECT_THROW(mw::FoodPicker(one, dataSet), mw::ScriptExhausted);
    EXPECT_EQ(one.text(16, 34, 35), "No food item matches those letters.");
    EXPECT_EQ(one.text(12, 34, 31), "Enter first few letters of ITEM");
    // Row 6 is the first list row, so a blank there means no list was opened.
    EXPECT_EQ(trimmed(one.text(6, 2, 25)), "");
    // Esc still leaves, with no record.
    HeadlessConsole leave;
    leave.type("zz").press(key::Enter).press(key::Esc);
    EXPECT_EQ(mw::FoodPicker(leave, dataSet), std::nullopt);
  }
}

TEST_F(FoodPicker, JumpedOpensAtTheFirstRecordWithoutAsking) {
  writeFoodBank("diet", numberedFoods(5));
  // No Enter for the letters: Down moves to record 2, the first Enter chooses it and the second
  // accepts it. Had the prompt come up, these keys would not give record 2.
  con.press(key::Down).press(key::Enter).press(key::Enter);
  EXPECT_TRUE(run(mw::PickerStart::AtFirstRecord));
  EXPECT_EQ(record, 2);
  EXPECT_TRUE(picked_.has_value());
}

// Key scripts after opening the list at record 1 (or at the letters
// given), with the bar's row and name and the names on rows 6 and 23.
struct Move {
  const char* name;
  const char* letters;
  std::vector<std::string> keys;
  int bar;
  const char* barName;
  const char* row6;
  // Empty when the list ends above row 23, as it does when opened at record 35 of 40.
  const char* row23;
};

TEST_F(FoodPicker, PageKeysAndTheEndsOfTheList) {
  // PgDn first takes the bar to row 23 without scrolling; from there it makes that name the new
  // top. So two presses go from 01-18 to 18-35, with 18 on both pages, and a third starts at 35
  // and ends with 40 on row 11. PgUp likewise takes the bar to row 6 first.
  const Move moves[] = {
      {"Down 17 times reaches row 23", "", std::vector<std::string>(17, key::Down), 23, "FOOD 18", "FOOD 01",
       "FOOD 18"},
      {"one more Down scrolls one row", "", std::vector<std::string>(18, key::Down), 23, "FOOD 19", "FOOD 02",
       "FOOD 19"},
      {"PgDn on record 1", "", {key::PgDn}, 23, "FOOD 18", "FOOD 01", "FOOD 18"},
      {"PgDn twice", "", {key::PgDn, key::PgDn}, 23, "FOOD 35", "FOOD 18", "FOOD 35"},
      {"PgDn twice then PgUp", "", {key::PgDn, key::PgDn, key::PgUp}, 6, "FOOD 18", "FOOD 18", "FOOD 35"},
      {"Q and I act as PgDn and PgUp", "", {"Q", "Q", "I"}, 6, "FOOD 18", "FOOD 18", "FOOD 35"},
      {"P and H act as Down and Up", "", {"P", "P", "H"}, 7, "FOOD 02", "FOOD 01", "FOOD 18"},
      {"Up on record 1 changes nothing", "", {key::Up}, 6, "FOOD 01", "FOOD 01", "FOOD 18"},
      {"PgUp on record 1 changes nothing", "", {key::PgUp}, 6, "FOOD 01", "FOOD 01", "FOOD 18"},
      {"other keys change nothing", "", {"x", key::Left, key::F5}, 6, "FOOD 01", "FOOD 01", "FOOD 18"},
      {"opened at 35: six records", "food 35", {}, 6, "FOOD 35", "FOOD 35", ""},
      {"Down at the last record stays", "food 35", std::vector<std::string>(7, key::Down), 11, "FOOD 40", "FOOD 35",
       ""},
      {"PgDn at the last record stays", "food 35", {key::PgDn, key::PgDn}, 11, "FOOD 40", "FOOD 35", ""},
      {"PgDn near the end blanks the rest", "", {key::PgDn, key::PgDn, key::PgDn}, 11, "FOOD 40", "FOOD 35", ""},
      {"Up from row 6 scrolls back", "food 35", {key::Up}, 6, "FOOD 34", "FOOD 34", ""},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.name);
    TempFolder sub;
    writeFoodBank("diet", numberedFoods(40));
    HeadlessConsole one;
    one.type(m.letters).press(key::Enter);
    for (const auto& k : m.keys) one.press(k);
    // Every script here ends in the list, so the picker always runs out of keys and the screen
    // shows the effect of the last one.
    EXPECT_THROW(mw::FoodPicker(one, dataSet), mw::ScriptExhausted);
    EXPECT_EQ(barRow(one), m.bar);
    EXPECT_EQ(trimmed(one.text(m.bar, 2, 25)), m.barName);
    EXPECT_EQ(trimmed(one.text(6, 2, 25)), m.row6);
    EXPECT_EQ(trimmed(one.text(23, 2, 25)), m.row23);
    // Only the bar row is in blue on white.
    for (int r2 = 6; r2 <= 23; ++r2)
      if (r2 != m.bar) {
        EXPECT_EQ(one.screen().cell(r2, 2).bg(), 1) << "row " << r2;
      }
  }
}

TEST_F(FoodPicker, EnterTwiceAcceptsTheRecordUnderTheBar) {
  writeFoodBank("diet", numberedFoods(40));
  // "food 2" sorts before FOOD 20 and after FOOD 19, so the list opens at 20 and two Downs reach
  // 22.
  con.type("food 2").press(key::Enter).press(key::Down).press(key::Down).press(key::Enter);
  EXPECT_FALSE(run());
  EXPECT_EQ(con.text(10, 34, 41), "Press ENTER to ACCEPT ITEM               ");
  EXPECT_EQ(con.text(12, 34, 41), "or ESC to return to the list.            ");
  EXPECT_EQ(con.text(14, 34, 27), " FOOD 22                   ");
  EXPECT_EQ(con.screen().cell(14, 34).bg(), 7);
  // Other keys are ignored at the confirmation.
  HeadlessConsole two;
  two.type("food 2").press(key::Enter).press(key::Down).press(key::Down).press(key::Enter);
  // If Down still moved the bar here, the last Enter would not return 22.
  two.type("x ").press(key::Down).press(key::Enter);
  EXPECT_EQ(mw::FoodPicker(two, dataSet), 22);
  EXPECT_EQ(two.keysLeft(), 0u);
}

TEST_F(FoodPicker, EscAtTheConfirmationListsAgainFromTheChosenRecord) {
  writeFoodBank("diet", numberedFoods(40));
  // PgDn puts the bar on 18, Up on 17. After Esc the list starts at 17, so the bar is on row 6
  // instead of row 22, where it was.
  con.press(key::Enter).press(key::PgDn).press(key::Up).press(key::Enter).press(key::Esc);
  EXPECT_FALSE(run());
  EXPECT_EQ(barRow(con), 6);
  EXPECT_EQ(barName(), "FOOD 17");
  EXPECT_EQ(shown(7), "FOOD 18");
  EXPECT_EQ(con.text(12, 34, 35), "or ESC to exit list                ");
  // The confirmation had the chosen name on this row; it must not stay beside the list.
  EXPECT_EQ(con.text(14, 35, 25), std::string(25, ' '));
  HeadlessConsole whole;
  whole.press(key::Enter).press(key::PgDn).press(key::Up).press(key::Enter).press(key::Esc);
  // The list that came back takes keys as before: Down goes from 17 to 18, and two Enters accept
  // it.
  whole.press(key::Down).press(key::Enter).press(key::Enter);
  EXPECT_EQ(mw::FoodPicker(whole, dataSet), 18);
}

TEST_F(FoodPicker, EscAtTheConfirmationLeavesNoOldNameBelowAShorterList) {
  // Opened at record 20 of 40, rows 6 to 23 show 20 to 37; from record 30
  // only 30 to 40 follow, on rows 6 to 16, and nothing below them.
  writeFoodBank("diet", numberedFoods(40));
  con.type("food 20").press(key::Enter);
  // Ten Downs from 20 reach 30 on row 16, so the list has not scrolled and rows 17 to 23 still
  // hold 31 to 37 when Enter is pressed.
  for (int i = 0; i < 10; ++i) con.press(key::Down);
  con.press(key::Enter).press(key::Esc);
  EXPECT_FALSE(run());
  EXPECT_EQ(barName(), "FOOD 30");
  EXPECT_EQ(shown(16), "FOOD 40");
  for (int row = 17; row <= 23; ++row) EXPECT_EQ(shown(row), "") << "row " << row;
}

TEST_F(FoodPicker, EscInTheListGoesBackToTheLetters) {
  writeFoodBank("diet", numberedFoods(10));
  con.type("food 05")
      .press(key::Enter)
      .press(key::Esc)
      .type("food 07")
      .press(key::Enter)
      .press(key::Enter)
      .press(key::Enter);
  EXPECT_TRUE(run());
  // Shows that the second letters replace the first. Added to them, "food 05food 07" would sort
  // just after FOOD 05 and open the list at record 6.
  EXPECT_EQ(record, 7);
}

TEST_F(FoodPicker, EscAtTheLettersLeaves) {
  writeFoodBank("diet", numberedFoods(10));
  con.type("fo").press(key::Esc);
  // True because the picker returned by itself; the letters already typed are dropped.
  EXPECT_TRUE(run());
  EXPECT_EQ(picked_, std::nullopt);
  EXPECT_EQ(record, -1);
}

}  // namespace
