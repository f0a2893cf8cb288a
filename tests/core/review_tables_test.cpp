/*
 * Drives the review screen through a headless console and reads back the characters and colours it
 * leaves. A test opens a temp folder, writes meal records into it, queues keys, runs the review
 * and compares cells of the table. Keys have to be queued before the call, since the review reads
 * them while it runs; a script that runs dry throws ScriptExhausted, which the prompt tests use to
 * look at a screen still waiting for input. The cases go from the frame and the totals per date
 * through paging and the second table to the date prompt.
 */
#include <gtest/gtest.h>

#include "core/review_screen.h"
#include "core/vitamin_table.h"
#include "meal_fixture.h"
#include "store/data_set.h"
#include "store/files.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using namespace mwtest;
namespace key = mw::key;

// Both markers share the 15 columns from column 2 of row 3. Below fills all 15, while Above is 13
// characters long, so a test that expects it alone puts two background characters in front.
const std::string Below = " \x19   for more. ";
const std::string Above = " \x18 for more. ";

// Runs the review on the keys given; the final Esc ends it, and the screen
// is read as it stood when the review waited for that Esc.
struct Review {
  HeadlessConsole con;
  mw::DataSet dataSet{DataSet};
  std::vector<std::string> rowsBeforeEsc;
  // The keys go behind those already queued through con, so a test may press some first and let
  // run add the closing Esc. A second call starts a new review on the same console and files.
  void run(std::vector<std::string> keys) {
    for (const auto& k : keys) con.press(k);
    mw::ReviewScreen(con, dataSet);
  }
  std::string row(int r) { return con.rowText(r); }
  std::string date(int r) { return con.text(r, 2, 8); }
};

// One record per date, first and last included, in ascending order. Day k carries 100 * k
// calories, so a row's total tells which day it belongs to: day 1 shows 100. An empty range, first
// above last, gives no records.
std::vector<mw::MealRecord> days(int first, int last) {
  std::vector<mw::MealRecord> lines;
  for (int k = first; k <= last; ++k) lines.push_back(caloriesLine(dayDate(k), 100 * k));
  return lines;
}

TEST(ReviewFrame, TitleHeadingsGridAndHints) {
  TempFolder tmp;
  writeMeals(days(1, 3));
  Review r;
  r.run({key::Esc});
  const auto& s = r.con.screen();
  EXPECT_EQ(r.con.text(2, 25, 27), " Intake Average for : diet ");
  EXPECT_EQ(r.con.text(2, 2, 15), " DEL to delete ");
  EXPECT_EQ(r.con.text(2, 67, 13), " ESC to exit ");
  EXPECT_EQ(s.cell(2, 67).bg(), 4);
  EXPECT_EQ(r.con.text(5, 3, 6), " Date ");
  EXPECT_EQ(r.con.text(5, 13, 10), " Calories ");
  EXPECT_EQ(r.con.text(5, 25, 10), " Sat. Fat ");
  EXPECT_EQ(r.con.text(5, 36, 6), " Chol ");
  EXPECT_EQ(r.con.text(5, 44, 8), " Sodium ");
  EXPECT_EQ(r.con.text(5, 54, 7), " Fiber ");
  EXPECT_EQ(r.con.text(5, 62, 8), " Sugars ");
  EXPECT_EQ(r.con.text(5, 71, 9), " Protein ");
  EXPECT_EQ(s.cell(5, 3).fg(), 7);
  EXPECT_EQ(s.cell(5, 3).bg(), 4);
  EXPECT_EQ(s.cell(1, 1).ch, 176);
  EXPECT_EQ(s.cell(4, 80).ch, 176);
  EXPECT_EQ(r.con.text(3, 71, 9), " more \xC4\x10 ");
  EXPECT_EQ(s.cell(3, 71).bg(), 5);
  EXPECT_EQ(r.con.text(4, 27, 25), " Press F1 to view a Date ");
  // The same seven columns are checked at the top rule, inside the table and at the bottom rule,
  // so a separator that is shifted or cut short in one of them fails with its column number.
  for (int col : {12, 24, 34, 43, 52, 61, 70}) {
    EXPECT_EQ(s.cell(6, col).ch, 194) << col;
    EXPECT_EQ(s.cell(13, col).ch, 179) << col;
    EXPECT_EQ(s.cell(21, col).ch, 193) << col;
  }
  EXPECT_EQ(s.cell(6, 80).ch, 196);
  EXPECT_EQ(s.cell(21, 1).ch, 196);
  EXPECT_EQ(r.row(23).substr(0, 40), "  Press  F8  for Overall Daily Averages.");
  EXPECT_EQ(s.cell(23, 9).fg(), 4);
  EXPECT_EQ(s.cell(23, 9).bg(), 7);
  EXPECT_EQ(s.cell(23, 14).fg(), 7);
  EXPECT_EQ(s.cell(23, 14).bg(), 1);
}

// The file is read from its end, so 03/02/94 comes above 03/01/94. The two lines of 03/01/94 add
// up to one row: 120 + 150 = 270 calories, 1200 + 100 = 1,300mg sodium, 4 + 12 = 16g sugars.
TEST(ReviewTable, LinesShowTheDatesStoredLastFirstWithTheirTotals) {
  TempFolder tmp;
  writeMeals({mealLine("03/01/94", "Bread", {" 120", " 2.5", " 10", " 1200", " 3", " 4", " 5"}),
              mealLine("03/01/94", "Milk", {" 150", " 3.5", " 20", " 100", " 0", " 12", " 8"}),
              mealLine("03/02/94", "Egg", {" 70", " 1", " 185", " 70", " 0", " 0", " 6"})});
  Review r;
  r.run({key::Esc});
  EXPECT_EQ(r.date(7), "03/02/94");
  EXPECT_EQ(r.date(8), "03/01/94");
  // Half values round to the even neighbour before they are added: 2.5 -> 2, 3.5 -> 4.
  EXPECT_EQ(r.con.text(8, 16, 6), "   270");
  EXPECT_EQ(r.con.text(8, 28, 6), "    6g");
  EXPECT_EQ(r.con.text(8, 35, 8), "    30mg");
  EXPECT_EQ(r.con.text(8, 44, 8), " 1,300mg");
  EXPECT_EQ(r.con.text(8, 54, 6), "    3g");
  EXPECT_EQ(r.con.text(8, 63, 6), "   16g");
  EXPECT_EQ(r.con.text(8, 72, 6), "   13g");
  EXPECT_EQ(r.con.screen().cell(8, 16).bg(), 1);
  EXPECT_EQ(r.con.text(9, 2, 8), "        ");
  EXPECT_NE(r.row(3).substr(1, 14), Below) << "no more-below marker with fewer than 15 dates";
}

// 30000 + 30000 = 60000 is more than a signed 16-bit integer holds, and 999999 twice is more than
// an unsigned one does. The second total, 1,999,998, is also wider than its six columns: it is
// printed whole behind a '%' instead of being cut.
TEST(ReviewTable, TotalsBeyondSixteenBitsAreHeldAndShownInFull) {
  TempFolder tmp;
  writeMeals({caloriesLine("03/01/94", 30000), caloriesLine("03/01/94", 30000),
              mealLine("03/02/94", "Feast", {"999999", " ", " ", " 999999"}),
              mealLine("03/02/94", "Feast", {"999999", " ", " ", " 999999"})});
  Review r;
  r.run({key::Esc});
  EXPECT_EQ(r.con.text(8, 16, 6), "60,000");
  EXPECT_EQ(r.con.text(7, 16, 10), "%1,999,998");
}

// Fourteen dates fill rows 7 to 20 exactly, day 14 on row 7 and day 1 on row 20, hence dayDate(21
// - row). P and H act as Down and Up; with one page there is nowhere to go and row 3 keeps its
// background.
TEST(ReviewPaging, FewerThanFifteenDatesFitOnePageAndTheArrowsDoNothing) {
  TempFolder tmp;
  writeMeals(days(1, 14));
  Review r;
  r.run({key::Down, key::Up, "P", "H", key::Esc});
  for (int row = 7; row <= 20; ++row) EXPECT_EQ(r.date(row), dayDate(21 - row)) << row;
  EXPECT_EQ(r.con.screen().cell(21, 2).ch, 196);
  EXPECT_EQ(r.row(3).substr(1, 14), std::string(14, '\xB0'));
}

// Fifteen dates are still one page: the oldest takes row 21, over the bottom rule, instead of
// opening a second page for a single date. That is why Down has no effect and no marker appears.
TEST(ReviewPaging, AFifteenthDateAtRecordOneGoesOnRowTwentyOne) {
  TempFolder tmp;
  writeMeals(days(1, 15));
  Review r;
  r.run({key::Down, key::Esc});
  EXPECT_EQ(r.date(20), dayDate(2));
  EXPECT_EQ(r.date(21), dayDate(1));
  EXPECT_EQ(r.con.text(21, 16, 6), "   100");
  EXPECT_EQ(r.row(3).substr(1, 14), std::string(14, '\xB0')) << "down did nothing";
}

TEST(ReviewPaging, DownShowsTheNextPageAndUpTheOneBefore) {
  TempFolder tmp;
  writeMeals(days(1, 30));
  Review r;
  // Page 1: dates 30 to 17; page 2: 16 to 3; page 3: 2 and 1.
  r.con.press(key::Down).press(key::Down).press(key::Down);
  r.run({key::Esc});
  // Two Downs reach page 3, so the third is ignored there. Row 9 must be blank: dates of the page
  // before may not remain under a short last page.
  EXPECT_EQ(r.date(7), dayDate(2));
  EXPECT_EQ(r.date(8), dayDate(1));
  EXPECT_EQ(r.date(9), "        ");
  EXPECT_EQ(r.con.text(3, 2, 15), "\xB0\xB0" + Above) << "only the more-above marker";

  Review back;
  // Down twice and Up once ends on page 2, the one page of the three with neighbours on both
  // sides, so both arrows share one marker.
  back.run({"P", "P", "H", key::Esc});
  EXPECT_EQ(back.date(7), dayDate(16));
  EXPECT_EQ(back.date(20), dayDate(3));
  EXPECT_EQ(back.con.text(3, 2, 15), " \x19 \x18 for more. ") << "both markers";
  EXPECT_EQ(back.con.screen().cell(3, 2).bg(), 5);

  Review top;
  // The second Up comes when the first page is already shown and must change nothing.
  top.run({key::Down, key::Up, key::Up, key::Esc});
  EXPECT_EQ(top.date(7), dayDate(30));
  EXPECT_EQ(top.con.text(3, 2, 15), Below);
}

TEST(ReviewPaging, EveryPageOfALongDiaryCanBeReached) {
  TempFolder tmp;
  writeMeals(days(1, 14 * 40 + 2));  // 40 full pages and a 41st of two dates
  // 562 dates need 40 Downs to reach page 41, where days 2 and 1 are left. Going back takes a
  // remembered start for each page passed, so the second run goes all the way down and up again.
  Review r;
  std::vector<std::string> keys(40, key::Down);
  keys.push_back(key::Esc);
  r.run(keys);
  EXPECT_EQ(r.date(7), dayDate(2));
  EXPECT_EQ(r.date(8), dayDate(1));
  for (int i = 0; i < 40; ++i) r.con.press(key::Down);
  for (int i = 0; i < 40; ++i) r.con.press(key::Up);
  r.run({key::Esc});
  EXPECT_EQ(r.date(7), dayDate(14 * 40 + 2));
}

TEST(ReviewPaging, TheFirstPageStartsAtTheLastRecordOfALongFile) {
  TempFolder tmp;
  // 5,002 records make just two dates. The newest is the last record of the file, and the 5,001
  // records before it, one calorie each, must all be counted for the total to read 5,001.
  std::vector<mw::MealRecord> lines(5001, caloriesLine("01/01/94", 1));
  lines.push_back(caloriesLine("12/31/94", 777));
  writeMeals(lines);
  Review r;
  r.run({key::Esc});
  EXPECT_EQ(r.date(7), "12/31/94");
  EXPECT_EQ(r.con.text(7, 16, 6), "   777");
  EXPECT_EQ(r.date(8), "01/01/94");
  EXPECT_EQ(r.con.text(8, 16, 6), " 5,001");
}

// A row stands for a run of neighbouring records with the same date; runs apart are not merged.
// Read from the end this gives 80, then 40, then 10 + 20 = 30, with 03/01/94 listed twice.
TEST(ReviewTable, AnUnsortedFileShowsADateOncePerRun) {
  TempFolder tmp;
  writeMeals({caloriesLine("03/01/94", 10), caloriesLine("03/01/94", 20), caloriesLine("03/02/94", 40),
              caloriesLine("03/01/94", 80)});
  Review r;
  r.run({key::Esc});
  EXPECT_EQ(r.date(7), "03/01/94");
  EXPECT_EQ(r.con.text(7, 16, 6), "    80");
  EXPECT_EQ(r.date(8), "03/02/94");
  EXPECT_EQ(r.date(9), "03/01/94");
  EXPECT_EQ(r.con.text(9, 16, 6), "    30");
}

TEST(ReviewTable, AnEmptyOrMissingMealFileGetsTheMessageAndEnds) {
  for (bool missing : {false, true}) {
    TempFolder tmp;
    if (!missing) writeMeals({});
    Review r;
    // No key is queued, so the review has to end by itself after its pause of 5; waiting for a key
    // would throw. Afterwards the meal file exists in both cases, so a missing one has been
    // created.
    r.run({});
    EXPECT_EQ(r.con.text(12, 27, 30), "No Meal Data has been entered.");
    EXPECT_EQ(r.con.text(14, 22, 39), "Enter data in Meal Entry section first.");
    EXPECT_EQ(r.con.text(2, 25, 22), " Intake Average for : ") << "over the drawn frame";
    ASSERT_EQ(r.con.pauses().size(), 1u);
    EXPECT_EQ(r.con.pauses()[0], 5);
    EXPECT_TRUE(mw::fileExists(MealFileName));
  }
}

TEST(SecondTable, ShowsTheSameDatesWithVitaminsAndPercentFieldsReadBare) {
  TempFolder tmp;
  // Records hold 14 values, the last seven of which feed this table. Percent fields come with and
  // without their sign and padding, and both forms must add up: "40" and "60% " give 100%, "10% "
  // and " 5" give 15%.
  std::vector<mw::MealRecord> lines = days(1, 20);
  lines.push_back(
      mealLine("06/01/94", "Juice", {" 1", "", "", "", "", "", "", " 25.5", "10% ", "40", " 2% ", " 3", " 4% ", "5"}));
  lines.push_back(
      mealLine("06/01/94", "Juice", {" 1", "", "", "", "", "", "", " 4", " 5", "60% ", " 2", " 3", " 4", "5% "}));
  writeMeals(lines);
  Review r;
  r.run({"M", key::Esc});
  const auto& s = r.con.screen();
  EXPECT_EQ(r.con.text(5, 13, 10), " Carbohyd ");
  EXPECT_EQ(r.con.text(5, 26, 7), " Vit A ");
  EXPECT_EQ(r.con.text(5, 35, 7), " Vit C ");
  EXPECT_EQ(r.con.text(5, 43, 9), " Calcium ");
  EXPECT_EQ(r.con.text(5, 54, 6), " Iron ");
  EXPECT_EQ(r.con.text(5, 61, 9), " Thiamin ");
  EXPECT_EQ(r.con.text(5, 72, 8), " Niacin ");
  EXPECT_EQ(r.con.text(2, 2, 15), std::string(15, '\xB0')) << "no DEL hint";
  EXPECT_EQ(r.con.text(2, 67, 13), " ESC to exit ");
  EXPECT_EQ(r.con.text(3, 3, 8), " \x11\xC4 more");
  EXPECT_EQ(s.cell(3, 3).bg(), 5);
  EXPECT_EQ(r.date(7), "06/01/94");
  // 25.5 rounds to the even 26, plus 4.
  EXPECT_EQ(r.con.text(7, 16, 6), "   30g");
  EXPECT_EQ(r.con.text(7, 28, 6), "   15%");
  EXPECT_EQ(r.con.text(7, 35, 6), "  100%");
  EXPECT_EQ(r.con.text(7, 44, 6), "    4%");
  EXPECT_EQ(r.con.text(7, 54, 6), "    6%");
  EXPECT_EQ(r.con.text(7, 63, 6), "    8%");
  EXPECT_EQ(r.con.text(7, 72, 6), "   10%");
  // Row 7 holds 06/01/94, so days 20 to 8 fill the other thirteen rows. Seven older dates do not
  // fit, yet this table shows no paging marker.
  for (int row = 8; row <= 20; ++row) EXPECT_EQ(r.date(row), dayDate(28 - row)) << row;
  EXPECT_EQ(r.con.text(3, 2, 14).find("for more"), std::string::npos) << "no paging markers";
}

TEST(SecondTable, LeftArrowOrKShowsTheSamePageAgainWithItsMarkers) {
  TempFolder tmp;
  writeMeals(days(1, 30));
  for (const std::string& left : {key::Left, std::string("K")}) {
    Review r;
    // Down, Up and Del are pressed while the second table is open and must be ignored there.
    // Otherwise the return would land on another page than the one that starts with day 16.
    r.run({key::Down, key::Right, key::Down, key::Up, key::Del, left, key::Esc});
    EXPECT_EQ(r.con.text(5, 13, 10), " Calories ");
    EXPECT_EQ(r.date(7), dayDate(16));
    EXPECT_EQ(r.con.text(3, 2, 15), " \x19 \x18 for more. ");
    // The page stack is as before: up goes to the first page.
    Review up;
    up.run({key::Down, key::Right, left, key::Up, key::Esc});
    EXPECT_EQ(up.date(7), dayDate(30));
  }
}

TEST(SecondTable, EscLeavesTheReview) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  writeMeals(days(1, 3));
  HeadlessConsole con;
  // A single Esc is queued: it has to end the whole review from the second table, not just go back
  // to the first. The Carbohyd heading still on screen confirms where it was read.
  con.press(key::Right).press(key::Esc);
  mw::ReviewScreen(con, dataSet);
  EXPECT_EQ(con.keysLeft(), 0u);
  EXPECT_EQ(con.text(5, 13, 10), " Carbohyd ");
}

TEST(SecondTable, AFifteenthDateAtRecordOneGoesOnRowTwentyOne) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  writeMeals(days(1, 15));
  HeadlessConsole con;
  con.press(key::Esc);
  // Calls the second table directly. With one record per date, 15 is the number of the last
  // record, and Esc is reported to the caller as LeaveReview.
  EXPECT_EQ(mw::VitaminTable(con, dataSet, 15), mw::VitaminTableEnd::LeaveReview);
  EXPECT_EQ(con.text(21, 2, 8), dayDate(1));
}

TEST(ReviewDatePrompt, F1OrSemicolonAsksForADateAndOpensTheEditorForIt) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  writeMeals(days(1, 30));
  for (const std::string& f1 : {key::F1, std::string(";")}) {
    HeadlessConsole prompt;
    prompt.press(key::Down).press(f1);
    // The script ends while the prompt waits, and the exception leaves the screen as it stood, so
    // the open prompt can be read.
    EXPECT_THROW(mw::ReviewScreen(prompt, dataSet), mw::ScriptExhausted);
    EXPECT_EQ(prompt.text(12, 29, 21), "Enter Date to View : ") << f1;
    EXPECT_EQ(prompt.text(18, 53, 13), " ESC to exit ");
    EXPECT_EQ(prompt.text(14, 34, 8), "  /  /  ") << "the date field";

    // A date without a meal line still opens the editor, with an empty list.
    HeadlessConsole editor;
    // Six digits are enough: the slashes are already in the field, and the editor opens after the
    // last digit without Enter.
    editor.press(key::Down).press(f1).type("120194");
    EXPECT_THROW(mw::ReviewScreen(editor, dataSet), mw::ScriptExhausted);
    EXPECT_EQ(editor.text(3, 72, 8), "12/01/94");
    EXPECT_EQ(editor.text(2, 2, 13), " INS to Edit ");
    for (int row = 6; row <= 23; ++row) EXPECT_EQ(editor.rowText(row), std::string(80, ' ')) << row;
  }
}

// Both scripts leave the first page with Down before asking for a date. Esc in the editor or at
// the prompt returns to the list and does not end the review, so one more Esc is needed, which run
// adds.
TEST(ReviewDatePrompt, AfterTheEditorOrAnEscapedPromptTheListStartsAgainAtTheFirstPage) {
  TempFolder tmp;
  writeMeals(days(1, 30));
  const std::vector<std::string> throughEditor = {key::Down, key::F1, "1", "2", "0", "1", "9", "4", key::Esc};
  const std::vector<std::string> escapedPrompt = {key::Down, key::F1, key::Esc};
  for (const auto& keys : {throughEditor, escapedPrompt}) {
    Review r;
    for (const auto& k : keys) r.con.press(k);
    r.run({key::Esc});
    EXPECT_EQ(r.date(7), dayDate(30));
    EXPECT_EQ(r.con.text(3, 2, 15), Below) << "the first page, without the more-above marker";
  }
}

}  // namespace
