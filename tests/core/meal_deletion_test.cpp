/*
 * Checks the two deletions from the meal file, one chosen line or all lines of a typed date, and
 * the pass that rewrites the file through a scratch file. A chosen line is given by its place and
 * its bytes, and both have to agree with the file at the moment of deletion, otherwise a notice
 * appears and nothing changes. The tests compare the remaining records byte for byte and read the
 * progress texts from the console. The last ones start the deletion by date from the review screen
 * and check what it shows afterwards.
 */
#include "core/meal_deletion.h"

#include <gtest/gtest.h>

#include "core/review_screen.h"
#include "meal_fixture.h"
#include "store/data_set.h"
#include "store/files.h"
#include "support/error_of.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using namespace mwtest;
namespace key = mw::key;

std::vector<mw::MealRecord> numbered(int n, const std::string& date = "02/02/94") {
  std::vector<mw::MealRecord> lines;
  for (int k = 1; k <= n; ++k) lines.push_back(caloriesLine(date, k, "Food " + std::to_string(k)));
  return lines;
}

// The line the editor listed at `position` of `lines` (from 1).
mw::ListedRecord listed(const std::vector<mw::MealRecord>& lines, long position) {
  // The place counts from 1 and must lie within the lines; the copied bytes let the deletion
  // notice that the file has changed since.
  return {position, lines[static_cast<std::size_t>(position - 1)].bytes()};
}

// Records 1 and 5 are equal in every byte, so neither the name nor the whole content can tell
// which is meant. Choosing 5 must leave 1 and the reverse.
TEST(DeleteLine, RemovesTheChosenLineOnlyWhateverItsNameShares) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  const auto a1 = caloriesLine("02/02/94", 1, "Peanut butter, smooth");
  const auto a2 = caloriesLine("02/02/94", 2, "Peanut butter, chunky");  // the same first 15 characters
  const auto a3 = caloriesLine("02/02/94", 1, "Peanut butter, smooth");  // the same record as a1
  const auto other = caloriesLine("02/03/94", 4, "Peanut butter, smooth");
  const auto keep = caloriesLine("02/02/94", 5, "Peanut");
  const std::vector<mw::MealRecord> lines{a1, other, a2, keep, a3};
  for (long chosen : {1L, 3L, 5L}) {
    writeMeals(lines);
    HeadlessConsole con;
    mw::DeleteLine(con, dataSet, listed(lines, chosen));
    std::vector<mw::MealRecord> left = lines;
    left.erase(left.begin() + (chosen - 1));
    EXPECT_EQ(TempFolder::read(MealFileName), mealBytes(left)) << chosen;
    EXPECT_EQ(con.text(12, 20, 24), "Please hold on..........");
    // Twelve characters of text and the first fifteen of the name, "Peanut butter, ", make up
    // these 27.
    EXPECT_EQ(con.text(14, 20, 27), "   Deleting Peanut butter, ");
    EXPECT_FALSE(mw::fileExists(mw::MealTempFile));
  }
}

// The place alone is not enough, since MILD or nothing may be there now, and neither is the name:
// the last case differs from the listed line only in its Calories, 220 for 110.
TEST(DeleteLine, ALineNoLongerAtItsPlaceChangesNothingAndSaysSo) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  const auto sharp = caloriesLine("02/02/94", 110, "CHEESE, CHEDDAR SHARP");
  const auto mild = caloriesLine("02/02/94", 100, "CHEESE, CHEDDAR MILD");
  const auto toast = caloriesLine("02/02/94", 70, "Toast");
  // Listed as toast, sharp, mild; meanwhile the file lost its first line.
  const mw::ListedRecord chosen{2, sharp.bytes()};
  const struct {
    const char* name;
    std::vector<mw::MealRecord> now;
  } cases[] = {
      {"another line moved to its place", {sharp, mild}},
      {"the file is shorter than its place", {sharp}},
      {"the same name with another amount", {toast, caloriesLine("02/02/94", 220, "CHEESE, CHEDDAR SHARP")}},
  };
  for (const auto& c : cases) {
    writeMeals(c.now);
    HeadlessConsole con;
    con.press("x");
    mw::DeleteLine(con, dataSet, chosen);
    EXPECT_EQ(TempFolder::read(MealFileName), mealBytes(c.now)) << c.name;
    EXPECT_EQ(con.text(12, 20, 42), "The meal file changed after it was listed.") << c.name;
    EXPECT_EQ(con.text(14, 20, 20), "Nothing was deleted.");
    EXPECT_EQ(con.text(16, 20, 36), "Press any key to see the date again.");
    EXPECT_EQ(con.keysLeft(), 0u) << "the key was waited for";
  }
}

// An empty choice, as after entering 0 in the editor, matches no record. The pass still runs, and
// has to put back what it read.
TEST(DeleteLine, NoLineRewritesTheFileKeepingEveryRecord) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  const auto lines = numbered(3);
  writeMeals(lines);
  HeadlessConsole con;
  mw::DeleteLine(con, dataSet, mw::ListedRecord{});
  EXPECT_EQ(TempFolder::read(MealFileName), mealBytes(lines));
  EXPECT_EQ(con.text(14, 20, 12), "   Deleting ");
}

TEST(DeleteLine, ProgressTextsAtRecordsFiftyHundredTwoHundredAndThreeHundred) {
  mw::DataSet dataSet(DataSet);
  const struct {
    int records;
    std::vector<std::string> texts;
  } cases[] = {
      {49, {}},
      {150, {"This may take a while.", "A great while!        "}},
      {320, {"This may take a while.", "A great while!        ", "Just hold on!         ", "Almost there !!!!     "}},
  };
  for (const auto& c : cases) {
    TempFolder tmp;
    writeMeals(numbered(c.records));
    RecordingConsole con(16, 30, 22);
    mw::DeleteLine(con, dataSet, listed(numbered(c.records), 7));
    std::vector<std::string> texts;
    // Clearing the area is recorded as a text of 22 blanks and is skipped. Of the rest, 150
    // records pass the marks at 50 and 100, and 320 also those at 200 and 300.
    for (const auto& t : con.seen)
      if (t != std::string(22, ' ')) texts.push_back(t);
    EXPECT_EQ(texts, c.texts) << c.records;
    EXPECT_EQ(mw::fileSize(MealFileName), static_cast<std::uint64_t>(c.records - 1) * 127) << c.records;
  }
}

TEST(DeleteLine, TheOnlyLineOfTheFileLeavesItEmpty) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  writeMeals({caloriesLine("02/02/94", 1, "Toast")});
  HeadlessConsole con;
  mw::DeleteLine(con, dataSet, {1, caloriesLine("02/02/94", 1, "Toast").bytes()});
  // The file has to remain with no bytes in it; deleting the last line does not remove it.
  EXPECT_TRUE(mw::fileExists(MealFileName));
  EXPECT_EQ(mw::fileSize(MealFileName), 0u);
}

TEST(RewritingPass, ALeftoverScratchFileIsRemovedFirst) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  const auto lines = numbered(3);
  writeMeals(lines);
  // The leftover carries another date, so records from it would be noticed in the meal file if the
  // pass added to the old scratch file.
  TempFolder::write(mw::MealTempFile, mealBytes(numbered(5, "09/09/99")));
  HeadlessConsole con;
  mw::DeleteLine(con, dataSet, listed(lines, 2));
  EXPECT_EQ(TempFolder::read(MealFileName), mealBytes({lines[0], lines[2]}));
  EXPECT_FALSE(mw::fileExists(mw::MealTempFile));
}

TEST(RewritingPass, KeepsTheOrderAndNeverDropsATrailingPartialRecord) {
  TempFolder tmp;
  const auto lines = numbered(4);
  // Returning false drops the record, here the third, whose Calories are 3.
  const auto keep = [](long, std::string_view r) {
    return mw::MealRecord(std::string(r)).number(mw::MealRecord::Calories) != 3;
  };
  TempFolder::write(MealFileName, mealBytes(lines) + "half a record");
  mw::MealFile meals(MealFileName);
  // The 13 stray bytes behind the four records end the pass with error 62 before the meal file is
  // replaced, so even the record to be dropped is still there.
  EXPECT_EQ(mwtest::errorOf([&] { mw::RewriteMealFile(meals, keep, [](long, long) {}); }), 62);
  EXPECT_EQ(TempFolder::read(MealFileName), mealBytes(lines) + "half a record") << "not trimmed";
  TempFolder::write(MealFileName, mealBytes(lines));
  mw::RewriteMealFile(meals, keep, [](long, long) {});
  EXPECT_EQ(TempFolder::read(MealFileName), mealBytes({lines[0], lines[1], lines[3]}));
}

// Types a date into the DEL prompt and returns what the pass showed.
struct DeleteRun {
  RecordingConsole con{16, 20, 16};
  mw::DataSet dataSet{DataSet};
  void run(const std::string& typed) {
    // No Enter is needed: a date of eight characters completes the entry by itself.
    con.type(typed);
    mw::DeleteDate(con, dataSet);
  }
};

TEST(DeleteDate, RemovesEveryLineOfTheDateWithItsPercentages) {
  TempFolder tmp;
  const auto a = caloriesLine("03/03/94", 1), b = caloriesLine("03/04/94", 2), c = caloriesLine("03/03/94", 3);
  writeMeals({a, b, c});
  DeleteRun d;
  d.run("03/03/94");
  EXPECT_EQ(TempFolder::read(MealFileName), mealBytes({b}));
  std::vector<std::string> percents;
  // Other texts drawn in the same area are recorded too, so only those with a percentage are kept.
  for (const auto& t : d.con.seen)
    if (t.find("complete") != std::string::npos) percents.push_back(t);
  // One text for each record read, whether deleted or not: 1 of 3 rounds to 33 and 2 of 3 to 67.
  EXPECT_EQ(percents, (std::vector<std::string>{"   33% complete ", "   67% complete ", "  100% complete "}));
  EXPECT_EQ(d.con.text(12, 20, 24), "Please hold on..........");
  EXPECT_EQ(d.con.text(14, 20, 41), " Checking for all instances of *03/03/94*");
}

TEST(DeleteDate, ThePromptAndItsEntryField) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  writeMeals(numbered(2));
  HeadlessConsole con;
  con.type("12/");
  EXPECT_THROW(mw::DeleteDate(con, dataSet), mw::ScriptExhausted);
  // The literal is split behind \xB3 because a hex escape takes in any hex digits that follow, and
  // the 12 would become part of it.
  EXPECT_EQ(con.text(12, 20, 39),
            "Enter date to delete : ***\xB3"
            "12/     \xB3***");
  // The prompt and its bar fill columns 20 to 46, so 47 is the first cell of the entry.
  EXPECT_EQ(con.screen().cell(12, 47).bg(), 7);
}

TEST(DeleteDate, AnEntryWithoutItsSlashesIsAskedAgain) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  const auto lines = numbered(2);
  writeMeals(lines);
  HeadlessConsole con;
  // The slashes are there but not in the third and sixth places, and Enter is needed because only
  // six characters were typed.
  con.type("2/2/94").press(key::Enter);
  EXPECT_THROW(mw::DeleteDate(con, dataSet), mw::ScriptExhausted);
  ASSERT_EQ(con.pauses().size(), 1u);
  EXPECT_EQ(con.pauses()[0], 2);
  EXPECT_EQ(con.text(12, 20, 26), "Enter date to delete : ***") << "asked again";
  EXPECT_EQ(TempFolder::read(MealFileName), mealBytes(lines));
}

TEST(DeleteDate, EscOrADateThatIsNotStoredChangesNothing) {
  TempFolder tmp;
  const auto lines = numbered(3);
  writeMeals(lines);
  // "ab/cd/ef" has its slashes in place and is accepted as an entry; it changes nothing because no
  // record carries it.
  for (const std::string& typed : {std::string("\x1b"), std::string("02/02/95"), std::string("ab/cd/ef")}) {
    DeleteRun d;
    d.run(typed);
    EXPECT_EQ(TempFolder::read(MealFileName), mealBytes(lines)) << typed;
  }
}

TEST(DeleteDate, TheOnlyDateLeavesAnEmptyFileAndTheReviewSaysSo) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  writeMeals(numbered(2));
  HeadlessConsole con;
  // No ESC is queued: once the file is empty, the review shows its message and returns without
  // asking for a key.
  con.press(key::Del).type("02/02/94");
  mw::ReviewScreen(con, dataSet);
  EXPECT_EQ(mw::fileSize(MealFileName), 0u);
  EXPECT_EQ(con.text(12, 27, 30), "No Meal Data has been entered.");
}

TEST(DeleteDate, FromTheReviewTheListStartsAgainAtTheFirstPage) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  std::vector<mw::MealRecord> lines;
  for (int k = 1; k <= 30; ++k) lines.push_back(caloriesLine(dayDate(k), k));
  writeMeals(lines);
  HeadlessConsole con;
  // Down first moves the list away from its start, so that the return to the top can be seen. S
  // acts as DEL here.
  con.press(key::Down).press("S").type("01/05/94").press(key::Esc);
  mw::ReviewScreen(con, dataSet);
  // The review lists the latest date first, so the thirtieth on the top row means the first page.
  EXPECT_EQ(con.text(7, 2, 8), dayDate(30));
  EXPECT_EQ(mw::fileSize(MealFileName), 29u * 127);
}

}  // namespace
