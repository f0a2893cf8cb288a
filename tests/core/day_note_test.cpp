#include "diary/day_note.h"

#include <gtest/gtest.h>

#include "core/meal_day_editor.h"
#include "core/meal_entry.h"
#include "meal_entry_fixture.h"
#include "store/data_set.h"
#include "store/day_notes.h"
#include "support/changed_elsewhere.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using mwtest::TempFolder;
namespace key = mw::key;
using namespace mealtest;

const std::string Date = "05/14/93";

class DayNote : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFoodBank("diet", {Food{"APPLE"}});
    TempFolder::write("diet.mfl", mealLine(Date, "APPLE", 10) + mealLine("05/15/93", "PEAR", 20));
    mw::writeDateTmp(Date);
  }
  // Meal entry for the date with these keys, then Esc.
  void entry(HeadlessConsole& con) {
    con.press(key::Esc);
    mw::MealEntry(con, dataSet, Date);
  }
  mw::DayNotes notes() const { return mw::readNotes("diet").notes; }
  TempFolder tf;
  mw::DataSet dataSet{"diet"};
};

TEST_F(DayNote, WrittenChangedAndRemovedFromTheMealDayScreen) {
  {
    HeadlessConsole con;
    con.type("N").type("ate out").press(key::Enter);
    entry(con);
    EXPECT_EQ(notes(), (mw::DayNotes{{Date, "ate out"}}));
    EXPECT_EQ(trimmed(con.rowText(24)), " Note: ate out");
    EXPECT_EQ(con.screen().cell(24, 8).fg(), 14);
  }
  {
    // The field opens on the note: End, then more text; a lower-case n too.
    HeadlessConsole con;
    con.type("n").press(key::End).type(", headache").press(key::Enter);
    entry(con);
    EXPECT_EQ(notes(), (mw::DayNotes{{Date, "ate out, headache"}}));
  }
  {
    // Esc leaves the note as it was, whatever was typed.
    HeadlessConsole con;
    con.type("Nother").press(key::Esc);
    entry(con);
    EXPECT_EQ(notes(), (mw::DayNotes{{Date, "ate out, headache"}}));
    EXPECT_EQ(trimmed(con.rowText(24)), " Note: ate out, headache");
  }
  {
    // After a line was added, at the key prompt there; emptied, it goes.
    HeadlessConsole con;
    con.press(key::Ins).type("AP").press(key::Enter).press(key::Enter).press(key::Enter).type("1").press(key::Enter);
    con.type("N").press(mw::key::F1).press(key::Enter);
    entry(con);
    EXPECT_TRUE(notes().empty());
    EXPECT_EQ(trimmed(con.rowText(24)), "");
    EXPECT_EQ(mealRecords("diet").size(), 3u);
  }
}

TEST_F(DayNote, ShownOnTheEditorAndOnlyForItsDate) {
  mw::writeNotes("diet", {{Date, "headache after lunch"}, {"05/15/93", "fine"}});
  HeadlessConsole con;
  con.press(key::Esc);
  mw::MealDayEditor(con, dataSet, Date);
  EXPECT_EQ(trimmed(con.rowText(24)), " Note: headache after lunch");
  HeadlessConsole other;
  other.press(key::Esc);
  mw::MealDayEditor(other, dataSet, "05/16/93");
  EXPECT_EQ(trimmed(other.rowText(24)), "");
}

TEST_F(DayNote, ADamagedFileIsNamedAndNothingWrittenUntilTheDamagedLinesGo) {
  const std::string damaged = "05/15/93 fine\r\nbroken line\r\n";
  TempFolder::write("diet.nts", damaged);
  {
    HeadlessConsole con;
    con.type("N");
    con.press(key::Esc);
    EXPECT_THROW(mw::MealEntry(con, dataSet, Date), mw::ScriptExhausted);
    EXPECT_NE(con.rowText(24).find("diet.nts is damaged, line 2:"), std::string::npos);
    EXPECT_NE(con.rowText(10).find("diet.nts is damaged:"), std::string::npos);
    EXPECT_NE(con.rowText(11).find("line 2: \"broken\" is no date as MM/DD/YY."), std::string::npos);
  }
  {
    // N at the question: the file stays as it is, no field opens.
    HeadlessConsole con;
    con.type("Nn").type("typed");
    entry(con);
    EXPECT_EQ(TempFolder::read("diet.nts"), damaged);
    EXPECT_FALSE(std::filesystem::exists("diet.nts.bad"));
  }
  {
    HeadlessConsole con;
    con.type("NY").type("ate out").press(key::Enter);
    entry(con);
    EXPECT_EQ(TempFolder::read("diet.nts.bad"), damaged);
    EXPECT_EQ(notes(), (mw::DayNotes{{Date, "ate out"}, {"05/15/93", "fine"}}));
    // The meal-day screen came back under the question.
    EXPECT_EQ(trimmed(con.text(7, 2, 10)), "APPLE");
  }
}

}  // namespace

namespace {

// Another machine's notes come in while the field is open: nothing is
// written over them, and row 24 shows theirs.
TEST_F(DayNote, NotesChangedElsewhereAreNotWrittenOver) {
  const std::string theirs = "05/14/93  written on the laptop\r\n";
  // The change comes just before the Enter that would write (Esc follows it).
  mwtest::ChangeAtKeyConsole con(1, [&] { mwtest::replaceElsewhere("diet.nts", theirs); });
  con.type("Nmine").press(key::Enter).press(key::Esc);
  EXPECT_THROW(mw::MealEntry(con, dataSet, Date), mw::ScriptExhausted);
  EXPECT_EQ(TempFolder::read("diet.nts"), theirs);
  EXPECT_EQ(trimmed(con.rowText(24)), " Note: written on the laptop");
  EXPECT_EQ(trimmed(con.text(7, 2, 10)), "APPLE");  // the meal-day screen is back
}

}  // namespace

namespace {

// A note is free text: ';' is one of its characters, F1 still blanks.
TEST_F(DayNote, ASemicolonIsPartOfTheNote) {
  HeadlessConsole con;
  con.type("Nate out; headache").press(key::Enter);
  entry(con);
  EXPECT_EQ(notes(), (mw::DayNotes{{Date, "ate out; headache"}}));
}

}  // namespace
