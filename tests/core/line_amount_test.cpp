/*
 * Checks how a stored meal line is rescaled to a new amount, first through the conversion of one
 * number to its fixed-width field, then through the whole edit. The edit tests write a meal file
 * in a temporary folder, queue key presses on a headless console, run the editor, and compare the
 * 127-byte records it leaves or the text on the screen. A script ending in ESC lets the editor
 * return. A script that stops earlier makes it throw ScriptExhausted, which leaves the window as
 * it stood, ready to be read.
 */
#include "core/line_amount.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "base/error.h"
#include "core/meal_day_editor.h"
#include "meal_fixture.h"
#include "store/data_set.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using namespace mwtest;
namespace key = mw::key;

// Both the records built by stew and the editor call in rescale use this date; if they differed,
// the editor would list no line to choose.
const std::string Day = "04/04/94";

// Room is gained by dropping characters on the right, never by rounding up: 999.6 in four
// characters stays " 999". A number that is not negative keeps a blank in the sign's place as long
// as the whole part still fits, so 123456.7 in seven characters is the blank and six digits, with
// the point gone.
TEST(RescaledField, PlainNumberTextCutToTheField) {
  const struct {
    double value;
    int width;
    const char* text;
  } cases[] = {
      {225, 6, " 225"},
      {112.5, 6, " 112.5"},
      {2.0 / 3.0, 6, " .6666"},  // cut, not rounded: " .6666666666666666"
      {2.0 / 3.0, 4, " .66"},
      {-0.5, 4, "-.5"},
      {-12.25, 6, "-12.25"},
      {9.9996, 4, " 9.9"},
      {0.3 * 3, 7, " .89999"},  // 16 significant digits of 0.8999999999999999
      {1e-12, 6, " .0000"},
      {-1e-12, 6, "-.0000"},
      {1e-20, 6, " 0"},  // its text would need an exponent
      {0, 4, " 0"},
      {1250.4, 4, "1250"},  // the whole part fits only without its blank
      {999.6, 4, " 999"},
      {123456.7, 7, " 123456"},
      {4.5 * 1.5, 4, " 6.7"},
      {120 * static_cast<double>(1.0f / 3.0f), 6, " 40.00"},  // " 40.0000011920929"
  };
  for (const auto& c : cases) {
    std::string expected = c.text;
    // The table leaves out trailing blanks, but the field is filled to its width: 225 in six
    // characters is compared as " 225" and two more blanks.
    expected.resize(static_cast<std::size_t>(c.width), ' ');
    EXPECT_EQ(mw::rescaledField(c.value, c.width), expected) << c.value;
  }
}

// Decimals may be cut, digits of the whole part may not. 12345 needs five characters even without
// its blank, and -1000 needs five because the minus sign has to stay.
TEST(RescaledField, AWholePartTooWideIsOverflow) {
  for (double v : {12345.0, -1000.0, 1e300}) {
    try {
      mw::rescaledField(v, 4);
      // Reached only when nothing was thrown; without it a call that returned quietly would pass.
      ADD_FAILURE() << v;
    } catch (const mw::Error& e) {
      EXPECT_EQ(e.number(), 6) << v;
    }
  }
}

// With the amount 2, new amounts such as 1, 3 and 4 give the exact factors 0.5, 1.5 and 2, so
// expected texts can be worked out by hand from 300 Calories.
mw::MealRecord stew(const std::string& name = "Beef stew, canned", const std::string& amount = "2") {
  return mealLine(Day, name,
                  {" 300", " 4", " 50", " 980", " 6", " 3", " 21", " 25", " 40", " 10", " 4", " 20", " 6", " 30"},
                  amount, "cup");
}

// INS, "3", the line number, then the keys of the amount entry, then ESC to leave.
std::string rescale(const std::vector<std::string>& keys, HeadlessConsole& con, const std::string& line = "1") {
  mw::DataSet dataSet(DataSet);
  con.press(key::Ins).press("3").press(line);
  for (const auto& k : keys) con.press(k);
  // After the edit the editor lists the date again and waits, so this ESC is what lets the call
  // below return instead of running out of keys.
  con.press(key::Esc);
  mw::MealDayEditor(con, dataSet, Day);
  // Reads the file in the caller's temporary folder, which must already exist and hold the meal
  // lines.
  return TempFolder::read(MealFileName);
}

TEST(EditLineAmount, TheWindowShowsTheLineAndItsUnit) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  writeMeals({stew()});
  HeadlessConsole con;
  con.press(key::Ins).press("3").press("1").type("3");
  // No Enter follows the typed 3, so the script ends while the entry is still waiting and the
  // window remains for the checks below.
  EXPECT_THROW(mw::MealDayEditor(con, dataSet, Day), mw::ScriptExhausted);
  EXPECT_EQ(con.text(9, 27, 23), "The previous serving of");
  EXPECT_EQ(con.text(10, 27, 25), "Beef stew, canned        ");
  EXPECT_EQ(con.text(11, 27, 20), "was :   2.00 cup    ");
  EXPECT_EQ(con.text(13, 27, 33), "Change this to how many cup    ? ");
  // The field starts at column 36, which puts the typed 3 at column 39, the cell whose colour is
  // checked next.
  EXPECT_EQ(con.text(15, 36, 7), "   3   ");
  EXPECT_EQ(con.screen().cell(15, 36).bg(), 7);
  EXPECT_EQ(con.screen().cell(15, 39).fg(), 0);
  EXPECT_EQ(con.screen().cell(5, 8).ch, 201) << "the framed window";
}

TEST(EditLineAmount, ANewAmountRescalesEveryValueInPlace) {
  TempFolder tmp;
  const auto other = caloriesLine(Day, 5, "Bread");
  writeMeals({other, stew()});
  HeadlessConsole con;
  const std::string file = rescale({key::Enter, "3", key::Enter}, con, "2");
  ASSERT_EQ(file.size(), 2u * 127);
  EXPECT_EQ(file.substr(0, 127), other.bytes());
  mw::MealRecord r(file.substr(127));
  EXPECT_EQ(r.get(mw::MealRecord::Amount), "3    ");
  // Old values times 1.5, such as 25 to 37.5. The trailing blanks matter: the length of each text
  // is the width of that field, and the widths differ.
  const char* expected[] = {" 450  ", " 6    ", " 75    ", " 1470  ", " 9    ", " 4.5  ", " 31.5 ",
                            " 37.5 ", " 60 ",   " 15 ",    " 6  ",    " 30 ",   " 9  ",   " 45 "};
  for (int i = 0; i < mw::NutrientCount; ++i) EXPECT_EQ(r.get(mw::MealNutrientFields[i]), expected[i]) << i;
  EXPECT_EQ(r.get(mw::MealRecord::ItemName), stew().get(mw::MealRecord::ItemName));
}

// Results follow from 300 Calories at the amount 2: an entry of 1 gives 150 and one of 4 gives
// 600. The backspace is stored in Amount behind the 4, yet the entry still counts as 4.
TEST(EditLineAmount, TheEntryKeys) {
  mw::DataSet dataSet(DataSet);
  const struct {
    const char* name;
    std::vector<std::string> keys;
    const char* amount;    // the stored Amount
    const char* calories;  // the stored Calories
  } cases[] = {
      {"a first Enter is ignored", {key::Enter, "1", key::Enter}, "1    ", " 150  "},
      {"the entry is cut to five characters but counts in full",
       {"1", ".", "2", "5", "0", "1", key::Enter},
       "1.250",
       " 187.5"},
      {"a seventh character is ignored", {"1", "0", "0", "0", "0", "0", "9", key::Enter}, "10000", "%"},
      {"backspace is a character of the entry", {"4", key::Backspace, key::Enter}, "4\b   ", " 600  "},
      {"extended keys are ignored", {"1", key::Left, key::Enter}, "1    ", " 150  "},
      {"a new amount of 0 clears the line", {"0", key::Enter}, "0    ", " 0    "},
  };
  for (const auto& c : cases) {
    TempFolder tmp;
    writeMeals({stew()});
    HeadlessConsole con;
    // "%" is no Calories text but the mark of the case that must fail. It cannot go through
    // rescale, because the error would leave that helper before it reads the file.
    if (std::string(c.calories) == "%") {
      // 300 * 5000 does not fit the six characters of Calories: error 6, the line stays.
      con.press(key::Ins).press("3").press("1");
      for (const auto& k : c.keys) con.press(k);
      try {
        mw::MealDayEditor(con, dataSet, Day);
        ADD_FAILURE() << c.name;
      } catch (const mw::Error& e) {
        EXPECT_EQ(e.number(), 6);
      }
      // The overflow has to surface before anything is written, or the line would be left partly
      // rescaled.
      EXPECT_EQ(TempFolder::read(MealFileName), stew().bytes()) << c.name;
      continue;
    }
    mw::MealRecord r(rescale(c.keys, con));
    EXPECT_EQ(r.get(mw::MealRecord::Amount), c.amount) << c.name;
    EXPECT_EQ(r.get(mw::MealRecord::Calories), c.calories) << c.name;
  }
}

TEST(EditLineAmount, EscOrNoMatchingLineChangesNothing) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  writeMeals({stew()});
  for (const std::vector<std::string>& keys : {std::vector<std::string>{key::Esc}, {"5", key::Esc}}) {
    HeadlessConsole con;
    EXPECT_EQ(rescale(keys, con), stew().bytes());
  }
  HeadlessConsole zero;  // number 0: the empty entry finds no line
  // One ESC is enough here. If an amount window had opened, it would have taken this ESC and the
  // editor would have thrown for lack of another key.
  zero.press(key::Ins).press("3").press("0").press(key::Esc);
  mw::MealDayEditor(zero, dataSet, Day);
  EXPECT_EQ(TempFolder::read(MealFileName), stew().bytes());
}

// The factor is the new amount divided by the stored one, so a stored 0 offers none; the window
// shows a notice in place of the entry.
TEST(EditLineAmount, AStoredAmountOfZeroCannotBeRescaled) {
  mw::DataSet dataSet(DataSet);
  TempFolder tmp;
  writeMeals({stew("Beef stew, canned", "0")});
  HeadlessConsole con;
  con.press(key::Ins).press("3").press("1");
  EXPECT_THROW(mw::MealDayEditor(con, dataSet, Day), mw::ScriptExhausted);
  EXPECT_EQ(con.text(15, 27, 33), "A serving of 0 cannot be changed.");
  EXPECT_EQ(con.text(17, 27, 24), "Press any key to return.");
  HeadlessConsole back;
  EXPECT_EQ(rescale({"x"}, back), stew("Beef stew, canned", "0").bytes());
}

// In double precision 120 * (1 / 3) would come out as 40 and be stored as " 40" with blanks. The
// single-precision factor leaves a small excess, and cutting that longer text gives " 40.00".
TEST(EditLineAmount, TheFactorIsASingleAndTheTextsAreCut) {
  const struct {
    const char* oldAmount;
    const char* newAmount;
    const char* calories;
    const char* niacin;
  } cases[] = {
      {"2", "3", " 180  ", " 6.7"},    // Niacin 4.5 * 1.5 = 6.75
      {"3", "1", " 40.00", " 1.5"},    // 120 * (1/3 as a single) = 40.0000011920929
      {"3", "1.0", " 40.00", " 1.5"},  // the entry read as a number
  };
  for (const auto& c : cases) {
    TempFolder tmp;
    writeMeals(
        {mealLine(Day, "Cereal", {" 120", "", "", "", "", "", "", "", "", "", "", "", "", " 4.5"}, c.oldAmount)});
    HeadlessConsole con;
    std::vector<std::string> keys;
    for (const char* p = c.newAmount; *p; ++p) keys.push_back(std::string(1, *p));
    keys.push_back(key::Enter);
    mw::MealRecord r(rescale(keys, con));
    EXPECT_EQ(r.get(mw::MealRecord::Calories), c.calories) << c.oldAmount << " to " << c.newAmount;
    EXPECT_EQ(r.get(mw::MealRecord::Niacin), c.niacin) << c.oldAmount << " to " << c.newAmount;
    EXPECT_EQ(r.get(mw::MealRecord::SatFat), " 0    ") << "a blank field reads 0";
  }
}

// The two names agree up to "Beef stew, cann", so only the position in the list can tell the lines
// apart.
TEST(EditLineAmount, TwoLinesSharingFifteenCharactersChangeTheChosenOne) {
  const auto first = stew("Beef stew, canned, lean");
  const auto second = stew("Beef stew, canned, fat");
  for (int chosen : {1, 2}) {
    TempFolder tmp;
    writeMeals({first, second});
    HeadlessConsole con;
    const std::string file = rescale({"4", key::Enter}, con, std::to_string(chosen));
    const auto& untouched = chosen == 1 ? second : first;
    const std::size_t at = chosen == 1 ? 0 : 127;
    EXPECT_EQ(mw::MealRecord(file.substr(at, 127)).get(mw::MealRecord::Calories), " 600  ") << chosen;
    // 127 - at is the offset of the other record: 127 when the first was chosen, 0 when the second
    // was.
    EXPECT_EQ(file.substr(127 - at, 127), untouched.bytes()) << chosen;
  }
}

// A console that runs `change` when the program first waits for a key.
class ChangingConsole : public HeadlessConsole {
 public:
  std::function<void()> change;

 protected:
  std::string waitKeyBlocking() override {
    // The member is emptied before the held function runs, so the file changes once, and before
    // the first key is handed over.
    if (change) std::exchange(change, nullptr)();
    return HeadlessConsole::waitKeyBlocking();
  }
};

TEST(EditLineAmount, ALineNoLongerAtItsPlaceIsNotRescaled) {
  mw::DataSet dataSet(DataSet);
  // Listed as the only line; the file changed before the window opened, or
  // while the new amount was typed.
  const auto listed = stew();
  const auto moved = stew("Bread");
  for (bool whileTyping : {false, true}) {
    TempFolder tmp;
    writeMeals({listed});
    ChangingConsole con;
    const mw::ListedRecord line{1, listed.bytes()};
    // The listed bytes are still in the file afterwards, but at place 2. The edit must neither
    // rescale Bread at place 1 nor go looking for the stew further down.
    const auto change = [&] { writeMeals({moved, listed}); };
    if (whileTyping)
      con.change = change;
    else
      change();
    // When the change comes during typing, the x answers the notice. Keys left over in the other
    // case are not checked.
    con.press("5").press(key::Enter).press("x");
    mw::EditLineAmount(con, dataSet, line);
    EXPECT_EQ(TempFolder::read(MealFileName), mealBytes({moved, listed})) << whileTyping;
    EXPECT_EQ(con.text(9, 27, 42), "The meal file changed after it was listed.") << whileTyping;
    EXPECT_EQ(con.text(11, 27, 20), "Nothing was changed.");
    EXPECT_EQ(con.text(13, 27, 36), "Press any key to see the date again.");
  }
}

}  // namespace
