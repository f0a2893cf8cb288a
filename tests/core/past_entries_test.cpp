/*
 * Checks the screen that lists the meal lines already entered for a date, fifteen to a page, with
 * the running totals on row 23. The tests write a meal file, queue keys on the fixture's console
 * and call CheckPastEntries. They then look at what it returned, the row and totals it passed
 * back, the screen and total.tmp. That file starts with a sentinel, so an unchanged file shows
 * that no totals were written. Where keys run out at a prompt, ScriptExhausted leaves the page
 * standing to be read.
 */
#include "core/past_entries.h"

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "diary/meal_day.h"
#include "meal_entry_fixture.h"
#include "store/data_set.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using mwtest::TempFolder;
namespace key = mw::key;
using namespace mealtest;

const std::string Date = "05/14/93";
// It has the form of a real totals line, seven values and a line end, but values that none of the
// listings here add up to.
const std::string Sentinel = "9,9,9,9,9,9,9\r\n";

// A meal file with `count` lines of the date, named L01, L02, ..., the line
// numbered i showing the values i to i + 6; lines of other dates between.
void writeMeals(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) {
    const std::string name = (i < 10 ? "L0" : "L") + std::to_string(i);
    bytes += mealLine(Date, name, i);
    // After every fourth line comes one of another date. Its values start at 1000, so counting it
    // by mistake would clearly upset the totals.
    if (i % 4 == 0) bytes += mealLine("05/15/93", "OTHER", 1000);
  }
  TempFolder::write("diet.mfl", bytes);
}

// The totals of lines 1 to n as the screen writes them on row 23.
std::string totalsRow(int n) {
  HeadlessConsole con;
  mw::ShownValues t{};
  // Line i shows i + k in column k, so n lines add up to n(n + 1)/2 + n * k. For n = 15 that is
  // 120 in the first column and 135 in the second.
  for (int k = 0; k < 7; ++k) t[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(n * (n + 1) / 2 + n * k);
  con.screen().setColours(7, 1);
  // The expected row is drawn by WriteDayTotals itself, so comparing with it proves the values,
  // not the layout of the row.
  mw::WriteDayTotals(con, t);
  return con.rowText(23);
}

// Console, row and totals last for a whole test. A second check() therefore goes on with the same
// screen, and a test that lists again from the top first sets listRow back to 6.
class PastEntries : public ::testing::Test {
 protected:
  void SetUp() override {
    mw::writeDateTmp(Date);
    TempFolder::write("total.tmp", Sentinel);
  }
  // The names in column 2 on rows 7 to 21.
  std::vector<std::string> namesShown() const {
    std::vector<std::string> names;
    for (int r = 7; r <= 21; ++r) {
      // Blank rows are left out, so the size of the result is the number of lines listed on the
      // page.
      std::string n = trimmed(con.text(r, 2, 10));
      if (!n.empty()) names.push_back(n);
    }
    return names;
  }
  mw::PastEntriesEnd check() { return mw::CheckPastEntries(con, dataSet, Date, listRow, totals); }
  mw::DataSet dataSet{"diet"};
  TempFolder tf;
  HeadlessConsole con;
  // Row 6 is the one above the list. Each listed line moves it down by one, so after a full page
  // of fifteen it is 21.
  int listRow = 6;
  mw::ShownValues totals{};
};

constexpr auto Listed = mw::PastEntriesEnd::Listed, Done = mw::PastEntriesEnd::Done,
               AddPaged = mw::PastEntriesEnd::AddPaged;

TEST_F(PastEntries, DateWithoutLinesShowsAnEmptyGrid) {
  // The round without a file has to come first, because the file written in the second round stays
  // in the folder.
  for (bool fileExists : {false, true}) {
    SCOPED_TRACE(fileExists ? "other dates only" : "no meal file");
    if (fileExists) TempFolder::write("diet.mfl", mealLine("05/15/93", "OTHER", 5));
    listRow = 6;
    EXPECT_EQ(check(), Listed);
    EXPECT_EQ(listRow, 6);
    EXPECT_TRUE(namesShown().empty());
    EXPECT_EQ(trimmed(con.rowText(23)), "");
    EXPECT_EQ(con.text(3, 1, 15), " Date of entry ");
    EXPECT_EQ(con.text(3, 71, 10), " " + Date + " ");
    // Without any line of the date nothing is written: the sentinel survives, although the call
    // ends as Listed.
    EXPECT_EQ(TempFolder::read("total.tmp"), Sentinel);
  }
}

TEST_F(PastEntries, HeaderAndGridAreDrawnAsTheScreenShowsThem) {
  EXPECT_EQ(check(), Listed);
  const mw::Screen& s = con.screen();
  EXPECT_EQ(s.cell(1, 1).ch, 176);
  EXPECT_EQ(s.cell(4, 50).ch, 176);
  EXPECT_EQ(con.text(2, 2, 12), " INS to add ");
  EXPECT_EQ(con.text(2, 27, 23), " Meal Entry for : diet ");
  EXPECT_EQ(con.text(2, 67, 13), " ESC to exit ");
  EXPECT_EQ(s.cell(3, 1).fg(), 8);
  EXPECT_EQ(s.cell(3, 1).bg(), 0);
  EXPECT_EQ(s.cell(3, 16).ch, 196);
  struct Title {
    int col;
    const char* text;
  } titles[] = {{3, " Item "},    {13, " Calories "}, {25, " Sat. Fat "}, {36, " Chol "},
                {44, " Sodium "}, {54, " Fiber "},    {62, " Sugars "},   {71, " Protein "}};
  for (const Title& t : titles) {
    EXPECT_EQ(con.text(5, t.col, static_cast<int>(std::string(t.text).size())), t.text);
    EXPECT_EQ(s.cell(5, t.col).bg(), 4);
  }
  // Each column separator has its own character at the top on row 6 and at the bottom on row 22,
  // with another between them; rows 7 and 21 are the two ends of that stretch.
  for (int col : {12, 24, 34, 43, 52, 61, 70}) {
    EXPECT_EQ(s.cell(6, col).ch, 194);
    EXPECT_EQ(s.cell(7, col).ch, 179);
    EXPECT_EQ(s.cell(21, col).ch, 179);
    EXPECT_EQ(s.cell(22, col).ch, 193);
  }
  EXPECT_EQ(s.cell(6, 1).ch, 196);
  EXPECT_EQ(s.cell(6, 80).ch, 196);
  EXPECT_EQ(s.cell(10, 1).bg(), 1);
}

// Fifteen lines are the limit: rows 7 to 21 are full and nothing is left over. No key is queued,
// so any prompt would throw instead of returning Listed.
TEST_F(PastEntries, FifteenLinesFillOnePageWithoutAPrompt) {
  writeMeals(15);
  EXPECT_EQ(check(), Listed);
  EXPECT_EQ(listRow, 21);
  EXPECT_EQ(namesShown().size(), 15u);
  EXPECT_EQ(trimmed(con.text(7, 2, 10)), "L01");
  EXPECT_EQ(trimmed(con.text(21, 2, 10)), "L15");
  // Line 1 shows 1 to 7 at the value columns.
  EXPECT_EQ(con.text(7, 16, 5), "    1");
  EXPECT_EQ(con.text(7, 72, 5), "    7");
  EXPECT_EQ(con.rowText(23), totalsRow(15));
  EXPECT_EQ(TempFolder::read("total.tmp"), "120,135,150,165,180,195,210\r\n");
  EXPECT_EQ(totals, (mw::ShownValues{120, 135, 150, 165, 180, 195, 210}));
  EXPECT_EQ(con.text(4, 20, 16), std::string(16, static_cast<char>(176)));
}

TEST_F(PastEntries, SixteenLinesPageOnceThenOfferInsAndPageUp) {
  writeMeals(16);
  // With no key queued the listing stops at the prompt of the first page. The totals already on
  // row 23 cover these 15 lines, but total.tmp is written only once the last line has been listed.
  EXPECT_THROW(check(), mw::ScriptExhausted);
  // The first page: 15 lines, their totals, the PgDn hint, Ins hidden.
  EXPECT_EQ(namesShown().size(), 15u);
  EXPECT_EQ(con.rowText(23), totalsRow(15));
  EXPECT_EQ(con.text(4, 20, 16), " PGDN  for more ");
  EXPECT_EQ(con.screen().cell(4, 20).bg(), 5);
  EXPECT_EQ(con.text(2, 2, 12), std::string(12, static_cast<char>(176)));
  EXPECT_EQ(TempFolder::read("total.tmp"), Sentinel);

  // Every call lists from the first line again, so PgDn is needed once more to reach the second
  // page.
  con.press(key::PgDn);
  listRow = 6;
  EXPECT_THROW(check(), mw::ScriptExhausted);
  EXPECT_EQ(namesShown(), std::vector<std::string>{"L16"});
  // The totals run on across the pages: the second page shows one line, yet the sum is that of all
  // sixteen, 16 * 17 / 2 = 136 in the first column.
  EXPECT_EQ(con.rowText(23), totalsRow(16));
  EXPECT_EQ(con.text(4, 41, 19), " PAGE UP to review ");
  EXPECT_EQ(con.text(2, 2, 12), " INS to add ");
  EXPECT_EQ(con.screen().cell(2, 2).bg(), 4);
  EXPECT_EQ(TempFolder::read("total.tmp"), "136,152,168,184,200,216,232\r\n");

  con.press(key::PgDn).press(key::Ins);
  listRow = 6;
  EXPECT_EQ(check(), AddPaged);
  // The row counts from the top of the last page, which holds a single line, so it is 7.
  EXPECT_EQ(listRow, 7);
  EXPECT_EQ(con.text(4, 20, 60), std::string(60, static_cast<char>(176)));
}

TEST_F(PastEntries, FortyLinesMakePagesOfFifteenFifteenAndTen) {
  writeMeals(40);
  // Q and R act as PgDn and Ins.
  con.press(key::PgDn).type("Q").press(key::Ins);
  EXPECT_EQ(check(), AddPaged);
  EXPECT_EQ(listRow, 16);
  const auto names = namesShown();
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names.front(), "L31");
  EXPECT_EQ(trimmed(con.text(7, 2, 10)), "L31");
  EXPECT_EQ(con.rowText(23), totalsRow(40));
}

TEST_F(PastEntries, PageUpListsAgainFromTheFirstLine) {
  writeMeals(20);
  // Page 2, PgUp at the end (back to page 1 unpaged), PgDn, then Ins.
  con.press(key::PgDn).press(key::PgUp);
  // PgUp was the last key, so the new listing waits at the prompt of page one, again with the PgDn
  // hint and without the one for PgUp.
  EXPECT_THROW(check(), mw::ScriptExhausted);
  EXPECT_EQ(trimmed(con.text(7, 2, 10)), "L01");
  EXPECT_EQ(con.text(4, 20, 16), " PGDN  for more ");
  EXPECT_EQ(con.text(4, 41, 19), std::string(19, static_cast<char>(176)));
}

TEST_F(PastEntries, EscAtAnyPromptIsDoneWithoutTotals) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    bool listedToTheEnd;
  } cases[] = {
      {"first page prompt", {key::Esc}, false},
      {"first page prompt after other keys", {"x", key::Enter, key::Esc}, false},
      {"second page prompt, paged", {key::PgDn, key::Esc}, false},
      {"end of a paged listing", {key::PgDn, key::PgDn, key::Esc}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files are put back for every case, since a listing that reaches the end replaces the
    // sentinel.
    TempFolder::write("total.tmp", Sentinel);
    writeMeals(40);
    HeadlessConsole one;
    for (const auto& k : c.keys) one.press(k);
    mw::ShownValues given{1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(mw::CheckPastEntries(one, dataSet, Date, listRow, given), Done);
    EXPECT_EQ(one.keysLeft(), 0u);
    // Forty lines need two PgDn to reach the end. Only the last case gets there, and its totals
    // have been written before Esc is read.
    EXPECT_EQ(TempFolder::read("total.tmp") == Sentinel, !c.listedToTheEnd);
    // The totals come back in memory exactly when they were written.
    EXPECT_EQ(given == (mw::ShownValues{1, 2, 3, 4, 5, 6, 7}), !c.listedToTheEnd);
  }
}

// Two halves show the rule: 2.5 goes down to 2 and 3.5 up to 4. The blank inside "1 234" is
// skipped, and the value has a comma on the screen but none in total.tmp, where the fields left
// empty count as 0.
TEST_F(PastEntries, ShownValuesAreRoundedHalvesToEven) {
  mw::MealRecord r;
  r.set(mw::MealRecord::MealDate, Date);
  r.set(mw::MealRecord::ItemName, "A LONG ITEM NAME");
  r.set(mw::MealRecord::Calories, " 2.5");
  r.set(mw::MealRecord::SatFat, " 3.5");
  r.set(mw::MealRecord::Sodium, "1 234");
  TempFolder::write("diet.mfl", r.bytes());
  EXPECT_EQ(check(), Listed);
  EXPECT_EQ(con.text(7, 2, 10), "A LONG ITE");
  EXPECT_EQ(con.text(7, 16, 5), "    2");
  EXPECT_EQ(con.text(7, 28, 5), "    4");
  EXPECT_EQ(con.text(7, 45, 5), "1,234");
  EXPECT_EQ(TempFolder::read("total.tmp"), "2,4,0,1234,0,0,0\r\n");
}

}  // namespace
