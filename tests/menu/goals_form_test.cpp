/*
 * Tests the goals form on two levels: the plain functions that turn goals into field texts, check
 * those texts and turn them back, and the whole screen driven by scripted keys. A screen test
 * queues its keys on a recording console, runs GoalsFormScreen, then compares the goals read back
 * from the data set "diet" and the pictures taken along the way. The screen returns true after a
 * save and false when it was left without one. Keys have to be queued before the call, because the
 * screen takes them while it runs.
 */
#include "menu/goals_form.h"

#include <gtest/gtest.h>

#include "goal_fixture.h"
#include "menu/goals_form_screen.h"
#include "store/data_set.h"
#include "store/files.h"
#include "store/weight_log.h"
#include "terminal/keys.h"

namespace {

using mwtest::TempFolder;
namespace key = mw::key;

TEST(GoalsFormCheck, EachWrongFieldIsNamedAndAnEmptyOneIsNoGoal) {
  struct Case {
    int field;
    std::string text;
    int wrongField;  // -1: accepted
  };
  // The limits are tried from both sides: 0 is refused, 99999 accepted, 100000 refused. Blanks
  // around a number are accepted, but a thousands comma or a second decimal point makes the text
  // wrong.
  const Case cases[] = {
      {mw::Calories, "1800", -1},        {mw::Calories, " 1800 ", -1},       {mw::Calories, "", -1},
      {mw::Calories, "0", mw::Calories}, {mw::Calories, "-5", mw::Calories}, {mw::Calories, "abc", mw::Calories},
      {mw::Sodium, "1,500", mw::Sodium}, {mw::Sodium, "99999", -1},          {mw::Sodium, "100000", mw::Sodium},
      {mw::Thiamin, "0.5", -1},          {mw::Niacin, "1.2.3", mw::Niacin},
  };
  for (const Case& c : cases) {
    // Each case starts from the defaults again, so the one text it replaces is the only one that
    // can be wrong.
    mw::GoalsForm form = mw::formFromGoals(mw::defaultGoals());
    form.text[c.field] = c.text;
    EXPECT_EQ(mw::checkGoalsForm(form).field, c.wrongField) << c.field << " " << c.text;
  }
  mw::GoalsForm form = mw::formFromGoals(mw::defaultGoals());
  form.text[mw::SatFat] = "x";
  form.text[mw::Iron] = "y";
  EXPECT_EQ(mw::checkGoalsForm(form).message,
            "Saturated fat (g): a number above 0 and at most 99999, or empty for no goal.")
      << "the first wrong field is the one named";
  // Blanking both wrong texts makes the form convertible: the blank becomes nullopt, while the
  // untouched calories keep their default of 2000.
  form.text[mw::SatFat] = "";
  form.text[mw::Iron] = "";
  EXPECT_EQ(mw::goalsFromForm(form).amount[mw::SatFat], std::nullopt);
  EXPECT_EQ(mw::goalsFromForm(form).amount[mw::Calories], 2000);
  // Sugars have no default goal, so their field starts empty and not as "0", which the check would
  // refuse.
  EXPECT_EQ(mw::formFromGoals(mw::defaultGoals()).text[mw::Sugars], "");
}

// Types `text` over the field of nutrient n, from the first field.
void typeInto(mw::HeadlessConsole& con, int n, const std::string& text) {
  // A nutrient's number is also its place in the form, so n times Down from field 0 lands on field
  // n.
  for (int i = 0; i < n; ++i) con.press(key::Down);
  con.type(text);
}

TEST(GoalsFormScreen, SavesTheGoalsTypedAndShowsKindsUnitsAndDefaults) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  goaltest::RecordingConsole con;
  typeInto(con, mw::Sodium, "1500");
  con.press(key::Down).press(key::Down).type("25");  // sugars get a goal
  con.press(key::F10);
  EXPECT_TRUE(mw::GoalsFormScreen(con, dataSet));
  // Starting from the defaults makes the comparison cover the untouched fields too: they must be
  // saved as they were offered.
  mw::Goals expected = mw::defaultGoals();
  expected.amount[mw::Sodium] = 1500;
  expected.amount[mw::Sugars] = 25;
  EXPECT_EQ(mw::readGoals("diet").goals, expected);
  // The first picture still shows the form as it opened, with 2000 and 2300, although the script
  // goes on to type other values.
  const auto& first = con.pictures.front();
  const mw::EditField calories = mw::goalsFormField(mw::Calories);
  EXPECT_EQ(first[calories.row].substr(3, 8), "Calories");
  EXPECT_EQ(first[calories.row].substr(23, 6), "target");
  // Field columns count from 1 and string positions from 0, hence the -1. The blanks after 2000
  // belong to the expected text.
  EXPECT_EQ(first[calories.row].substr(calories.column - 1, 9), "2000     ");
  const mw::EditField sodium = mw::goalsFormField(mw::Sodium);
  EXPECT_NE(first[sodium.row].find("at most"), std::string::npos);
  EXPECT_NE(first[sodium.row].find("mg"), std::string::npos);
  EXPECT_NE(first[sodium.row].find("2300"), std::string::npos) << "the default beside the field";
  EXPECT_NE(first[mw::goalsFormField(mw::Sugars).row].find("no goal"), std::string::npos);
  EXPECT_NE(first[mw::goalsFormField(mw::Iron).row].find("at least"), std::string::npos);
}

// F1 or ";" blanks a field, as in every input: a blank field is no goal.
TEST(GoalsFormScreen, F1OrSemicolonBlanksAField) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  goaltest::RecordingConsole con;
  con.press(key::End).press(key::F1);                                // calories: 2000 blanked after the cursor moved
  con.press(key::Down).press(key::Down).press(key::Down).type(";");  // sodium
  con.press(key::F10);
  EXPECT_TRUE(mw::GoalsFormScreen(con, dataSet));
  mw::Goals expected = mw::defaultGoals();
  expected.amount[mw::Calories] = std::nullopt;
  expected.amount[mw::Sodium] = std::nullopt;
  EXPECT_EQ(mw::readGoals("diet").goals, expected);
}

TEST(GoalsFormScreen, AWrongFieldIsNamedAndNothingIsWritten) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  // A valid file is there beforehand, so a save that should not happen would show as changed
  // bytes.
  TempFolder::write("diet.gol", mw::goalsText(mw::defaultGoals()));
  const std::string before = TempFolder::read("diet.gol");
  goaltest::RecordingConsole con;
  typeInto(con, mw::Protein, "lots");
  con.press(key::F10);
  con.type("Y");  // a key the cursor's field takes after the message: the protein field again
  // The form now differs from the file, so Esc asks first and the Y answers that question.
  con.press(key::Esc).type("Y");
  EXPECT_FALSE(mw::GoalsFormScreen(con, dataSet));
  const std::string message = "Protein (g): a number above 0 and at most 99999, or empty for no goal.";
  std::size_t shown = 0;  // the first screen with the message
  while (shown < con.pictures.size() && con.pictures[shown][23].find(message) == std::string::npos) ++shown;
  // The next check looks one picture past the message. This stops the test when the message never
  // appeared or no picture follows it.
  ASSERT_LT(shown + 1, con.pictures.size());
  const mw::EditField protein = mw::goalsFormField(mw::Protein);
  // Four columns are compared because "lots" stood there: Y must replace the whole text, not just
  // its first letter.
  EXPECT_EQ(con.pictures[shown + 1][protein.row].substr(protein.column - 1, 4), "Y   ")
      << "the cursor went back to the protein field";
  EXPECT_GE(con.find(11, "Leave this form without saving?"), 0);
  EXPECT_EQ(TempFolder::read("diet.gol"), before);
}

TEST(GoalsFormScreen, F2PutsTheDefaultsBackAndEscWithoutChangesAsksNothing) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  mw::Goals mine = mw::defaultGoals();
  // The stored goal differs from the default, so the file can only match the defaults if F2 and
  // F10 both worked.
  mine.amount[mw::Calories] = 1500;
  mw::writeGoals("diet", mine);
  goaltest::RecordingConsole con;
  con.press(key::F2).press(key::F10);
  EXPECT_TRUE(mw::GoalsFormScreen(con, dataSet));
  EXPECT_EQ(mw::readGoals("diet").goals, mw::defaultGoals());

  goaltest::RecordingConsole leave;
  // Esc is the whole script. A question would need a second key that is not there.
  leave.press(key::Esc);
  EXPECT_FALSE(mw::GoalsFormScreen(leave, dataSet));
  EXPECT_EQ(leave.keysLeft(), 0u);
}

TEST(GoalsFormScreen, ADamagedFileIsNamedAndTheDefaultsOfferedInTheForm) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  TempFolder::write("diet.gol", "calories target 2000\r\nsalt most 6 g\r\n");
  goaltest::RecordingConsole no;
  no.type("n");
  EXPECT_FALSE(mw::GoalsFormScreen(no, dataSet));
  EXPECT_GE(no.find(10, "The goals file diet.gol is damaged:"), 0);
  EXPECT_GE(no.find(11, "line 2: \"salt\" is not a nutrient of the goals."), 0);
  EXPECT_GE(no.find(15, "Put the default goals in the form?"), 0);

  goaltest::RecordingConsole yes;
  // No answer follows Esc: defaults offered for a damaged file do not count as changes to be
  // confirmed.
  yes.type("Y").press(key::Esc);
  EXPECT_FALSE(mw::GoalsFormScreen(yes, dataSet));
  EXPECT_EQ(TempFolder::read("diet.gol"), "calories target 2000\r\nsalt most 6 g\r\n") << "Esc keeps the file";

  goaltest::RecordingConsole save;
  save.type("Y").press(key::F10);
  EXPECT_TRUE(mw::GoalsFormScreen(save, dataSet));
  EXPECT_EQ(mw::readGoals("diet").goals, mw::defaultGoals());
  EXPECT_FALSE(mw::readGoals("diet").damaged());
}

}  // namespace

namespace {

// The row after the nutrients: a target weight in the weight log's unit.
TEST(GoalsFormScreen, TheWeightRowTakesATargetWeight) {
  TempFolder tmp;
  // The log has no weighings, only its unit, and that is enough for the row to show lb.
  mw::writeWeights("diet", mw::WeightLog{mw::WeightUnit::Lb, {}});
  goaltest::RecordingConsole con;
  typeInto(con, mw::WeightGoalField, "150.25");
  con.press(key::F10);
  // The first F10 is refused because 150.25 has two decimals. Backspace leaves 150.2, which the
  // second F10 saves.
  con.press(key::Backspace).press(key::F10);
  mw::DataSet dataSet("diet");
  EXPECT_TRUE(mw::GoalsFormScreen(con, dataSet));
  // Field 0 stands on screen row 7, and each later field one row further down.
  const int row = 7 + mw::WeightGoalField;
  EXPECT_GE(con.find(row, "Weight              target"), 0);
  EXPECT_GE(con.find(row, "lb"), 0);
  EXPECT_GE(con.find(23, "Weight: a number above 0 and at most 1500, with up to one decimal"), 0);
  mw::Goals expected = mw::defaultGoals();
  expected.weight = 150.2;
  EXPECT_EQ(mw::readGoals("diet").goals, expected);
}

}  // namespace
