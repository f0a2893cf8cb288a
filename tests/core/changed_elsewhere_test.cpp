// The meal screens when another machine's version of the meal file came in
// while they showed it: an append goes to the new file; a rewrite writes
// nothing, says so and shows the lines again from the new file.
#include "support/changed_elsewhere.h"

#include <gtest/gtest.h>

#include "core/copy_meal_date.h"
#include "core/line_amount.h"
#include "core/meal_deletion.h"
#include "diary/day_note.h"
#include "meal_fixture.h"
#include "store/data_set.h"
#include "store/day_notes.h"
#include "store/meal_file.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using mw::MealRecord;
using namespace mwtest;
namespace key = mw::key;

bool shown(const HeadlessConsole& con, const std::string& text) {
  for (int r = 1; r <= 25; ++r)
    if (con.rowText(r).find(text) != std::string::npos) return true;
  return false;
}

class MealFileElsewhere : public ::testing::Test {
 protected:
  void SetUp() override {
    ours = {caloriesLine("05/14/93", 240, "BREAD"), caloriesLine("05/15/93", 80, "APPLE")};
    writeMeals(ours);
    mw::MealFile& meals = dataSet.meals().refresh();
    listed = {1, std::string(meals.bytes(1)), meals.generation()};
    // The other machine added a line of the same date.
    theirs = ours;
    theirs.push_back(caloriesLine("05/14/93", 100, "BUTTER"));
    replaceElsewhere(MealFileName, mealBytes(theirs));
  }
  TempFolder tf;
  mw::DataSet dataSet{DataSet};
  std::vector<MealRecord> ours, theirs;
  mw::ListedRecord listed;
};

TEST_F(MealFileElsewhere, ADeletionOrAChangeOfAListedLineWritesNothingAndSaysSo) {
  HeadlessConsole del;
  del.press(key::Enter);
  mw::DeleteLine(del, dataSet, listed);
  EXPECT_EQ(del.text(12, 20, 41), "The meal file changed on another machine.");
  EXPECT_EQ(del.text(14, 20, 20), "Nothing was deleted.");

  HeadlessConsole amount;
  amount.press(key::Enter);
  mw::EditLineAmount(amount, dataSet, listed);
  EXPECT_EQ(amount.text(9, 27, 41), "The meal file changed on another machine.");
  EXPECT_EQ(amount.text(11, 27, 20), "Nothing was changed.");

  // The date typed on a review page of the old version.
  HeadlessConsole date;
  date.type("05/14/93").press(key::Enter);
  mw::DeleteDate(date, dataSet, listed.generation);
  EXPECT_EQ(date.text(12, 20, 41), "The meal file changed on another machine.");
  EXPECT_EQ(date.keysLeft(), 0u);
  EXPECT_EQ(TempFolder::read(MealFileName), mealBytes(theirs));

  // Listed from the new file, the same deletion goes on.
  mw::MealFile& meals = dataSet.meals().refresh();
  HeadlessConsole again;
  mw::DeleteLine(again, dataSet, {1, std::string(meals.bytes(1)), meals.generation()});
  EXPECT_EQ(TempFolder::read(MealFileName), mealBytes({theirs[1], theirs[2]}));
}

TEST_F(MealFileElsewhere, ACopyOfADateShowsTheLinesAgainFromTheNewFile) {
  writeMeals(ours);
  // Y comes after the other machine's version: the box, then the lines of
  // the new file, Y again, the count, no sort.
  ChangeAtKeyConsole con(4, [&] { replaceElsewhere(MealFileName, mealBytes(theirs)); });
  con.type("051493").type("060193").type("Y").press(key::Enter).type("Y").press(key::Enter).type("N");
  mw::CopyMealDate(con, dataSet);
  EXPECT_EQ(con.keysLeft(), 0u);
  std::string expected = mealBytes(theirs);
  for (const MealRecord& r : {theirs[0], theirs[2]}) {
    MealRecord copy = r;
    copy.set(MealRecord::MealDate, "06/01/93");
    expected += copy.bytes();
  }
  EXPECT_EQ(TempFolder::read(MealFileName), expected);

  // Stopped at the second showing: the box said so, the lines are the new ones.
  writeMeals(ours);
  ChangeAtKeyConsole seen(1, [&] { replaceElsewhere(MealFileName, mealBytes(theirs)); });
  seen.type("051493").type("060193").type("Y").press(key::Enter);
  EXPECT_THROW(mw::CopyMealDate(seen, dataSet), mw::ScriptExhausted);
  EXPECT_TRUE(shown(seen, "Copy these 2 lines to 06/01/93"));
  EXPECT_EQ(seen.text(8, 2, 10), "BUTTER    ");
  EXPECT_EQ(TempFolder::read(MealFileName), mealBytes(theirs));
}

}  // namespace

namespace {

TEST(DayNoteElsewhere, ANoteTypedWhileAnotherVersionCameInWritesNothing) {
  TempFolder tmp;
  mw::writeNotes("diet", {{"05/14/93", "ate out"}});
  const std::string theirs = mw::notesText({{"05/14/93", "ate out"}, {"05/15/93", "headache"}});
  ChangeAtKeyConsole note(1, [&] { replaceElsewhere("diet.nts", theirs); });
  note.type("x").press(key::Enter).press(key::Enter);
  mw::DataSet dataSet("diet");
  mw::EditDayNote(note, dataSet, "05/14/93");
  EXPECT_EQ(note.keysLeft(), 0u);
  EXPECT_EQ(TempFolder::read("diet.nts"), theirs);
  EXPECT_EQ(note.text(mw::DayNoteRow, 1, 14), " Note: ate out");
}

}  // namespace
