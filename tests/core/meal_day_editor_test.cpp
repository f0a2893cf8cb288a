/*
 * Drives the meal-day editor through scripted keys and checks the list it draws, its paging, the
 * prompt for a line number and the steps behind INS: 1 adds items, 2 deletes a line, 3 changes an
 * amount. Results are read from the screen and from the meal file in a temporary folder. After a
 * step the editor lists the date afresh and waits again, so a script needs a final ESC to return;
 * one without it ends in ScriptExhausted with the screen intact. The advice to sort, shown on
 * leaving after option 1, is also run on its own.
 */
#include "core/meal_day_editor.h"

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "core/review_screen.h"
#include "core/sort_advice.h"
#include "meal_fixture.h"
#include "store/data_set.h"
#include "store/files.h"
#include "store/handoff.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using namespace mwtest;
namespace key = mw::key;

const std::string Day = "04/04/94";

// Line k has k Calories and the name "Food k", so no two records are equal and a wrong deletion
// shows up in a byte comparison.
std::vector<mw::MealRecord> dayLines(int n) {
  std::vector<mw::MealRecord> lines;
  for (int k = 1; k <= n; ++k) lines.push_back(caloriesLine(Day, k, "Food " + std::to_string(k)));
  return lines;
}

// The lines of `all` without those numbered (from 1) in `gone`.
std::string without(const std::vector<mw::MealRecord>& all, std::initializer_list<int> gone) {
  std::vector<mw::MealRecord> kept;
  for (int k = 1; k <= static_cast<int>(all.size()); ++k)
    if (std::find(gone.begin(), gone.end(), k) == gone.end()) kept.push_back(all[static_cast<std::size_t>(k - 1)]);
  return mealBytes(kept);
}

// Adds its keys behind those already queued on the console, and they have to lead out of the
// editor, or the call throws.
void runEditor(HeadlessConsole& con, const std::vector<std::string>& keys) {
  mw::DataSet dataSet(DataSet);
  for (const auto& k : keys) con.press(k);
  mw::MealDayEditor(con, dataSet, Day);
}

TEST(MealDayEditor, HeaderAndListLines) {
  TempFolder tmp;
  writeMeals(
      {mealLine(Day, "Cheddar cheese, sharp", {" 113.5", " 6", " 30", " 1234", " 0.5", " 0", " 7"}, "1.5", "ounce"),
       caloriesLine("04/05/94", 9, "Other day"), mealLine(Day, "Rice", {" 200"}, "2", "cup")});
  HeadlessConsole con;
  runEditor(con, {key::Esc});
  // Besides drawing the list, the editor has stored its date where readDateTmp finds it.
  EXPECT_EQ(mw::readDateTmp(), Day);
  const auto& s = con.screen();
  EXPECT_EQ(con.text(2, 27, 23), " Meal Entry for : diet ");
  EXPECT_EQ(con.text(2, 2, 13), " INS to Edit ");
  EXPECT_EQ(s.cell(2, 2).bg(), 4);
  EXPECT_EQ(con.text(2, 67, 13), " ESC to exit ");
  EXPECT_EQ(con.rowText(3), " Date of entry " + std::string(55, '\xC4') + " 04/04/94 ");
  EXPECT_EQ(s.cell(3, 1).fg(), 8);
  EXPECT_EQ(s.cell(3, 1).bg(), 0);
  EXPECT_EQ(con.rowText(5), " Item            Your Serving      Calories    Chol    Sat Fat   Sodium  Fiber  ");
  EXPECT_EQ(s.cell(5, 1).bg(), 4);
  EXPECT_EQ(s.cell(1, 1).ch, 176);
  // 113.5 rounds to the even 114; 0.5 to 0.
  EXPECT_EQ(con.rowText(7).substr(0, 78),
            " Cheddar cheese,   1.50 ounce         114      30mg        6g    1,234     0g ");
  // The line of 04/05/94 stands between these two in the file but takes no row, so Rice follows
  // directly on row 8.
  EXPECT_EQ(con.rowText(8).substr(0, 41), " Rice              2.00 cup           200");
  EXPECT_EQ(con.text(9, 1, 80), std::string(80, ' '));
  EXPECT_EQ(s.cell(7, 2).bg(), 1);
}

// A page holds 16 lines, on rows 7 to 22. PGDN is offered once the page is full, without regard to
// whether more follows, so turning it here leads to an empty page that offers only the way back.
TEST(MealDayEditor, SixteenLinesFillAPageAndPageDownShowsNoMore) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  writeMeals(dayLines(16));
  HeadlessConsole con;
  con.press(key::PgDn);
  EXPECT_THROW(mw::MealDayEditor(con, dataSet, Day), mw::ScriptExhausted);
  EXPECT_EQ(con.text(4, 20, 20), std::string(20, '\xB0'));
  EXPECT_EQ(con.text(4, 41, 18), " PAGE UP top list ");
  EXPECT_EQ(con.screen().cell(4, 41).bg(), 5);
  // Row 23 lies below the last list row and is included, so nothing of the first page may remain.
  for (int row = 7; row <= 23; ++row) EXPECT_EQ(con.rowText(row), std::string(80, ' ')) << row;

  HeadlessConsole before;
  EXPECT_THROW(mw::MealDayEditor(before, dataSet, Day), mw::ScriptExhausted);
  EXPECT_EQ(before.text(22, 2, 7), "Food 16");
  EXPECT_EQ(before.text(4, 20, 16), " PGDN  for More ");
  EXPECT_EQ(before.screen().cell(4, 20).bg(), 5);

  // PAGE UP (or "I") lists again from the first line.
  for (const std::string& up : {key::PgUp, std::string("I")}) {
    HeadlessConsole again;
    again.press(key::PgDn).press(up);
    EXPECT_THROW(mw::MealDayEditor(again, dataSet, Day), mw::ScriptExhausted);
    EXPECT_EQ(again.text(7, 2, 6), "Food 1");
    EXPECT_EQ(again.text(4, 20, 16), " PGDN  for More ");
  }
}

TEST(MealDayEditor, LaterPagesNumberFromTheirFirstLineAndEarlierNumbersCount) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  const auto lines = dayLines(20);
  writeMeals(lines);
  HeadlessConsole con;
  con.type("QR2");  // PAGE DOWN, INS, delete
  EXPECT_THROW(mw::MealDayEditor(con, dataSet, Day), mw::ScriptExhausted);
  EXPECT_EQ(con.text(7, 2, 7), "Food 17");
  EXPECT_EQ(con.text(5, 71, 8), " Choose ");
  EXPECT_EQ(con.screen().cell(5, 71).fg(), 15);
  EXPECT_TRUE(con.screen().cell(5, 71).blink());
  // Numbers run on from the page before: row 7 shows 17 and row 10 shows 20. Row 11 has no line
  // and so gets no number.
  for (int row = 7; row <= 10; ++row) EXPECT_EQ(con.text(row, 73, 6), "  " + std::to_string(10 + row) + "  ");
  EXPECT_EQ(con.text(11, 73, 6), std::string(6, ' '));
  EXPECT_EQ(con.text(13, 25, 24), "Choose Number to Edit : ");
  EXPECT_EQ(con.screen().cell(13, 49).bg(), 7);

  HeadlessConsole del;
  del.type("QR25").press(key::Enter).press(key::Esc);
  mw::MealDayEditor(del, dataSet, Day);
  EXPECT_EQ(TempFolder::read(MealFileName), without(lines, {5}));
}

// One script for the number prompt, with the lines it should remove from the file and how often it
// should be refused on the way.
struct ChoiceCase {
  const char* name;
  int lines;
  std::vector<std::string> keys;  // after INS and "2"
  // Numbered from 1 as on the screen; an empty list means that the file must stay as it was.
  std::initializer_list<int> deleted;
  int pauses;         // " Number Chosen is too large.  Try again. " shown this often
  int pageDowns = 0;  // pages turned before INS: the numbers go up to the lines listed so far
};

// The count of lines listed so far sets how many digits the prompt waits for: one up to 9, two
// from 10, three from 100. The last digit needs no Enter, a shorter number does. A refused number
// is dropped whole: with three lines, 4 is too large and the 2 after it starts a new entry.
TEST(MealDayEditor, ChoosingTheLineToDelete) {
  mw::DataSet dataSet(DataSet);
  const ChoiceCase cases[] = {
      {"one key with nine lines", 9, {"9"}, {9}, 0},
      {"two keys from ten lines", 12, {"1", "2"}, {12}, 0},
      {"enter after one digit", 12, {"3", key::Enter}, {3}, 0},
      {"three keys from a hundred lines listed", 120, {"1", "1", "5"}, {115}, 0, 7},
      {"enter after two of three keys", 120, {"4", "2", key::Enter}, {42}, 0, 7},
      {"two keys while 16 of 120 lines are listed", 120, {"1", "1"}, {11}, 0},
      {"a number too large is asked again", 3, {"4", "2"}, {2}, 1},
      {"a number below 0 is asked again", 12, {"-", "1", "1", "1"}, {11}, 1},
      {"0 selects the empty entry", 3, {"0"}, {}, 0},
      {"punctuation reads as 0", 3, {"."}, {}, 0},
      {"keys outside the range are ignored", 3, {"a", key::F1, "2"}, {2}, 0},
  };
  for (const auto& c : cases) {
    TempFolder tmp;
    const auto lines = dayLines(c.lines);
    writeMeals(lines);
    HeadlessConsole con;
    // Seven turns after the first page give 8 * 16 = 128 places, enough to list all 120 lines, and
    // the number then takes three keys. Without the turns only 16 are listed and two keys suffice.
    for (int i = 0; i < c.pageDowns; ++i) con.press(key::PgDn);
    con.press(key::Ins).press("2");
    for (const auto& k : c.keys) con.press(k);
    // The deletion ends in a new listing, which this ESC leaves.
    con.press(key::Esc);
    mw::MealDayEditor(con, dataSet, Day);
    EXPECT_EQ(TempFolder::read(MealFileName), without(lines, c.deleted)) << c.name;
    EXPECT_EQ(con.pauses().size(), static_cast<std::size_t>(c.pauses)) << c.name;
    if (c.pauses) {
      EXPECT_EQ(con.pauses()[0], 2) << c.name;
    }
  }
}

// Two cheeses whose names share their first 15 characters, on one date,
// with a line of another date between them.
std::vector<mw::MealRecord> cheeses() {
  // The second record belongs to another date, so the numbers on the screen and the places in the
  // file differ: choices 1, 2 and 3 are the file's records 1, 3 and 4.
  return {mealLine(Day, "CHEESE, CHEDDAR SHARP", {" 114", " 6", " 30", " 176"}, "1", "ounce"),
          caloriesLine("04/05/94", 9, "Other day"),
          mealLine(Day, "CHEESE, CHEDDAR MILD", {" 110", " 5", " 28", " 170"}, "1", "ounce"),
          mealLine(Day, "CHEESE, CHEDDAR SHARP", {" 228", " 12", " 60", " 352"}, "2", "ounce")};
}

// A choice has to be turned into a place in the file, since the shortened names look alike.
// Rescaling also fills the nutrients that were blank with " 0", which is why the expected records
// spell out fourteen values.
TEST(MealDayEditor, DeletingOrRescalingActsOnTheChosenLineOnly) {
  const auto lines = cheeses();
  const struct {
    const char* name;
    std::vector<std::string> keys;
    std::vector<mw::MealRecord> after;
  } cases[] = {
      {"deleting SHARP leaves MILD and the other SHARP", {"2", "1"}, {lines[1], lines[2], lines[3]}},
      {"deleting MILD leaves both SHARP lines", {"2", "2"}, {lines[0], lines[1], lines[3]}},
      {"deleting the second SHARP leaves the first", {"2", "3"}, {lines[0], lines[1], lines[2]}},
      {"rescaling line 3 changes line 3",
       {"3", "3", "1", key::Enter},
       {lines[0], lines[1], lines[2],
        mealLine(Day, "CHEESE, CHEDDAR SHARP",
                 {" 114", " 6", " 30", " 176", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0"}, "1",
                 "ounce")}},
      {"rescaling line 2 changes MILD",
       {"3", "2", "3", key::Enter},
       {lines[0], lines[1],
        mealLine(Day, "CHEESE, CHEDDAR MILD",
                 {" 330", " 15", " 84", " 510", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0"}, "3",
                 "ounce"),
        lines[3]}},
  };
  for (const auto& c : cases) {
    TempFolder tmp;
    writeMeals(lines);
    HeadlessConsole con;
    // Queued ahead of the case's own keys, which runEditor appends.
    con.press(key::Ins);
    runEditor(con, [&] {
      std::vector<std::string> keys = c.keys;
      keys.push_back(key::Esc);
      return keys;
    }());
    EXPECT_EQ(TempFolder::read(MealFileName), mealBytes(c.after)) << c.name;
    // The fresh listing after the step shows the date's lines the file now holds.
    int row = 7;
    for (const auto& r : c.after) {
      // Lines of another date stay in the file but must not use up a row in the comparison.
      if (r.get(mw::MealRecord::MealDate) != Day) continue;
      EXPECT_EQ(con.text(row, 2, 15), r.get(mw::MealRecord::ItemName).substr(0, 15)) << c.name << ", row " << row;
      EXPECT_EQ(con.text(row, 36, 6), mw::formatNumber("##,###", r.number(mw::MealRecord::Calories)))
          << c.name << ", row " << row;
      ++row;
    }
    // The row after the last line has to be blank, or a line of the longer list before the
    // deletion would still be showing.
    EXPECT_EQ(con.text(row, 2, 15), std::string(15, ' ')) << c.name;
  }
}

TEST(MealDayEditor, AFileChangedSinceTheListingIsListedAgainUnchanged) {
  TempFolder tmp;
  const auto lines = cheeses();
  writeMeals(lines);
  // Another program removes the first line while the menu is open.
  class Changing : public HeadlessConsole {
   public:
    // Counts the waits for a key, so that the change can be timed to a point in the script.
    int reads = 0;

   protected:
    std::string waitKeyBlocking() override {
      if (++reads == 2) writeMeals({cheeses()[1], cheeses()[2], cheeses()[3]});
      return HeadlessConsole::waitKeyBlocking();
    }
  } con;
  // The x answers the notice that the file changed; ESC then leaves the new listing.
  runEditor(con, {key::Ins, "2", "1", "x", key::Esc});
  EXPECT_EQ(TempFolder::read(MealFileName), mealBytes({lines[1], lines[2], lines[3]}));
  EXPECT_EQ(con.text(7, 2, 15), "CHEESE, CHEDDAR") << "listed again from the file as it is";
  EXPECT_EQ(con.text(8, 2, 15), "CHEESE, CHEDDAR");
  EXPECT_EQ(con.text(9, 2, 15), std::string(15, ' '));
}

TEST(MealDayEditor, TheTooLargeMessage) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  writeMeals(dayLines(3));
  // The message is soon overwritten by the prompt at the same place, so the final screen could not
  // show it; this console keeps the successive texts of that stretch of row 13.
  RecordingConsole con(13, 21, 41);
  con.press(key::Ins).type("27");
  EXPECT_THROW(mw::MealDayEditor(con, dataSet, Day), mw::ScriptExhausted);
  // Guards the index below, which would wrap around with fewer than two texts.
  ASSERT_GE(con.seen.size(), 2u);
  EXPECT_EQ(con.seen[con.seen.size() - 2], " Number Chosen is too large.  Try again. ");
  EXPECT_EQ(con.seen.back(), "    Choose Number to Edit :              ") << "then asked again";
}

TEST(MealDayEditor, ADateWithoutLinesListsNothingAndTakesOnlyZero) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  const auto lines = dayLines(2);
  writeMeals(lines);
  HeadlessConsole ed;
  // After INS, the 2 picks deletion, the 1 is refused because nothing is listed, and the 0 is
  // accepted as the empty entry.
  ed.press(key::Ins).type("210").press(key::Esc);
  mw::MealDayEditor(ed, dataSet, "12/12/94");
  EXPECT_EQ(ed.text(7, 1, 80), std::string(80, ' '));
  EXPECT_EQ(ed.pauses().size(), 1u) << "1 is too large for an empty list";
  EXPECT_EQ(TempFolder::read(MealFileName), mealBytes(lines));
}

TEST(MealDayEditor, EscLeavesFromTheMenuAndThePrompt) {
  TempFolder tmp;
  writeMeals(dayLines(3));
  for (const std::vector<std::string>& keys :
       {std::vector<std::string>{"R", key::Esc}, {key::Ins, "3", key::Esc}, {key::Ins, "x", key::F2, key::Esc}}) {
    HeadlessConsole con;
    runEditor(con, keys);
    // A single ESC must leave the editor altogether. If it only stepped back to the list, the
    // script would run out and the call would throw.
    EXPECT_EQ(con.keysLeft(), 0u);
  }
}

TEST(MealDayEditor, OptionOneRunsMealEntryAndLeavingThenAdvisesSorting) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  writeMeals({caloriesLine(Day, 1, "Bread")});
  HeadlessConsole none;
  runEditor(none, {key::Ins, "2", "0", key::Esc});
  EXPECT_EQ(none.keysLeft(), 0u) << "no advice without an added item";

  // Option 1 opens the meal-day screen of the date; ESC there lists the
  // editor again; leaving it then shows the advice, once however many items
  // were added, and ESC closes it.
  HeadlessConsole added;
  added.press(key::Ins).press("1");
  EXPECT_THROW(mw::MealDayEditor(added, dataSet, Day), mw::ScriptExhausted);
  EXPECT_NE(added.rowText(3).find("04/04/94"), std::string::npos);
  EXPECT_EQ(added.text(7, 2, 5), "Bread");
  HeadlessConsole advice;
  // The first ESC leaves the meal-day screen and the second the editor. No item is entered in
  // between: having opened option 1 is enough to bring up the advice, which then waits for a key
  // that is not there.
  advice.press(key::Ins).press("1").press(key::Esc).press(key::Esc);
  EXPECT_THROW(mw::MealDayEditor(advice, dataSet, Day), mw::ScriptExhausted);
  EXPECT_EQ(advice.text(12, 19, 25), "After adding an Item.....");
  HeadlessConsole once;
  // Option 1 is opened twice. The last three ESC keys leave its screen, the editor and the advice,
  // so a second advice would find no key and throw.
  runEditor(once, {key::Ins, "1", key::Esc, "R", "1", key::Esc, key::Esc, key::Esc});
  EXPECT_EQ(once.keysLeft(), 0u);
}

TEST(SortAdvice, TheAdviceAndSortingOnS) {
  mw::DataSet dataSet(DataSet);
  const auto late = caloriesLine(Day, 1, "B");
  const auto early = caloriesLine("01/01/94", 2, "A");
  for (const std::string& answer : {std::string("S"), std::string("s"), key::Esc}) {
    TempFolder tmp;
    writeMeals({late, early});
    HeadlessConsole con;
    // x, N and Enter must be passed over; only the answer behind them closes the advice.
    con.type("xN").press(key::Enter).press(answer);
    mw::SortAdvice(con, dataSet);
    EXPECT_EQ(con.keysLeft(), 0u);
    const std::string file = TempFolder::read(MealFileName);
    if (answer == key::Esc) {
      EXPECT_EQ(con.text(12, 19, 25), "After adding an Item.....");
      EXPECT_EQ(con.text(14, 19, 36), "It is recommended to sort the files.");
      EXPECT_EQ(con.text(16, 19, 44), "Do this from the Main Menu or press <S> now.");
      EXPECT_EQ(con.text(18, 48, 15), " ESC to return ");
      EXPECT_EQ(file, mealBytes({late, early}));
    } else {
      // Written late before early, so the order in the file shows whether the sort ran.
      EXPECT_EQ(file, mealBytes({early, late})) << answer;
      EXPECT_EQ(con.text(12, 19, 25), "Please Hold On...........");
      EXPECT_EQ(con.text(14, 19, 35), "        Files are now being sorted.");
    }
  }
}

}  // namespace
