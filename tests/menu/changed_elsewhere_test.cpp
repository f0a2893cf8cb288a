// The food bank and goal screens when another machine's version of their
// file came in while they were open: nothing is written, the user is told,
// and the screen is shown again from the new file.
#include "support/changed_elsewhere.h"

#include <gtest/gtest.h>

#include "menu/food_bank_screen.h"
#include "menu/goals_form_screen.h"
#include "store/data_set.h"
#include "store/food_bank.h"
#include "store/food_form.h"
#include "store/goals.h"
#include "terminal/keys.h"

namespace {

namespace key = mw::key;
using namespace mwtest;

bool shown(const mw::HeadlessConsole& con, const std::string& text) {
  for (int r = 1; r <= 25; ++r)
    if (con.rowText(r).find(text) != std::string::npos) return true;
  return false;
}

mw::FoodItemRecord food(const std::string& name) {
  mw::FoodForm f;
  f.text = {name, "cup", "1", "100", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  return mw::recordFromForm(f);
}

// The food bank as the other machine left it: Apple, Bread and Cheese, when
// this one opened it with Apple and Bread.
struct TwoBanks {
  TwoBanks() {
    mw::FoodBank bank("diet");
    bank.addAll({food("Apple"), food("Bread"), food("Cheese")});
    hfl = TempFolder::read("diet.hfl");
    dsc = TempFolder::read("diet.dsc");
    bank.remove(3);
  }
  void comeIn() const {
    replaceElsewhere("diet.hfl", hfl);
    replaceElsewhere("diet.dsc", dsc);
  }
  std::string hfl, dsc;
};

TEST(FoodBankScreenElsewhere, ARemovalOrASavedFormWritesNothingAndTheListComesBackFromTheNewFile) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  const TwoBanks banks;
  // Del on Apple, the other version comes in, Y: the box, then the list.
  ChangeAtKeyConsole del(2, [&] { banks.comeIn(); });
  del.press(key::Del).type("Y").press(key::Enter).press(key::Esc);
  mw::FoodBankScreen(del, dataSet);
  EXPECT_EQ(del.keysLeft(), 0u);
  EXPECT_EQ(TempFolder::read("diet.hfl"), banks.hfl);
  EXPECT_TRUE(shown(del, "Cheese")) << "the list of the new file";
  EXPECT_TRUE(shown(del, "3 foods"));

  // A food typed into the form while the other version came in.
  mw::FoodBank("diet").remove(3);
  ChangeAtKeyConsole form(2, [&] { banks.comeIn(); });
  form.press(key::Ins).type("Dates").press(key::Down).type("cup").press(key::Down).type("1");
  form.press(key::F10).press(key::Enter).press(key::Esc);
  mw::FoodBankScreen(form, dataSet);
  EXPECT_EQ(form.keysLeft(), 0u);
  EXPECT_EQ(TempFolder::read("diet.hfl"), banks.hfl);
  EXPECT_EQ(TempFolder::read("diet.dsc"), banks.dsc);
  EXPECT_TRUE(shown(form, "Cheese"));
}

TEST(GoalsFormElsewhere, TheFormComesBackWithTheNewGoalsAndNothingIsWritten) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  mw::writeGoals("diet", mw::defaultGoals());
  mw::Goals theirs = mw::defaultGoals();
  theirs.amount[mw::Calories] = 1800;
  ChangeAtKeyConsole con(0, [&] { replaceElsewhere("diet.gol", mw::goalsText(theirs)); });
  con.type("2200").press(key::F10);
  EXPECT_THROW(mw::GoalsFormScreen(con, dataSet), mw::ScriptExhausted);
  EXPECT_TRUE(shown(con, "diet.gol changed on another machine"));
  EXPECT_EQ(TempFolder::read("diet.gol"), mw::goalsText(theirs));
  ChangeAtKeyConsole after(1, [&] { replaceElsewhere("diet.gol", mw::goalsText(theirs)); });
  after.type("2200").press(key::F10).press(key::Enter);
  EXPECT_THROW(mw::GoalsFormScreen(after, dataSet), mw::ScriptExhausted);
  EXPECT_TRUE(shown(after, "1800")) << "the form of the new file";
  EXPECT_EQ(TempFolder::read("diet.gol"), mw::goalsText(theirs));

  // F10 on the form shown again writes what it shows.
  ChangeAtKeyConsole again(6, [&] { replaceElsewhere("diet.gol", mw::goalsText(mw::defaultGoals())); });
  again.press(key::F10).press(key::Enter).type("1700").press(key::F10);
  EXPECT_TRUE(mw::GoalsFormScreen(again, dataSet));
  theirs.amount[mw::Calories] = 1700;
  EXPECT_EQ(TempFolder::read("diet.gol"), mw::goalsText(theirs));
}

}  // namespace
