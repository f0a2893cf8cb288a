// Meal entry stores the food whose name was on the screen, even when a
// food-bank save was cut between its two renames (new .hfl, old .dsc).
#include <gtest/gtest.h>

#include "base/error.h"
#include "core/meal_entry.h"
#include "meal_entry_fixture.h"
#include "store/data_set.h"
#include "store/food_bank.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using mw::MealRecord;
using mwtest::TempFolder;
namespace key = mw::key;
using namespace mealtest;

// Almonds and Banana saved; then Alfalfa added, and the save cut after .hfl
// was in place: record 1 of .dsc still says Almonds, of .hfl Alfalfa.
void cutSave() {
  writeFoodBank("diet", {{"ALMONDS", "cup", "1", "500"}, {"BANANA", "cup", "1", "90"}});
  const std::string oldNames = TempFolder::read("diet.dsc");
  writeFoodBank("diet", {{"ALFALFA", "cup", "1", "10"}, {"ALMONDS", "cup", "1", "500"}, {"BANANA", "cup", "1", "90"}});
  TempFolder::write("diet.dsc", oldNames);
}

TEST(FoodBankPair, AlmondsPickedIsAlmondsStored) {
  mw::DataSet dataSet("diet");
  TempFolder tf;
  mw::writeDateTmp("05/14/93");
  cutSave();
  HeadlessConsole con;
  // Ins; a key for the notice; "alm" lists from Almonds; Enter, Enter; 2 cups.
  con.press(key::Ins).press(key::Enter).type("alm").press(key::Enter).press(key::Enter).press(key::Enter);
  con.type("2").press(key::Enter).press(key::Esc);
  mw::MealEntry(con, dataSet, "05/14/93");
  const auto lines = mealRecords("diet");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(trimmed(lines[0].get(MealRecord::ItemName)), "ALMONDS");
  EXPECT_EQ(lines[0].get(MealRecord::Calories), " 1000 ");
}

TEST(FoodBankPair, UserToldOnceNamingTheRebuiltFile) {
  mw::DataSet dataSet("diet");
  TempFolder tf;
  mw::writeDateTmp("05/14/93");
  cutSave();
  {
    HeadlessConsole con;
    con.press(key::Ins);
    EXPECT_THROW(mw::MealEntry(con, dataSet, "05/14/93"), mw::ScriptExhausted);
    EXPECT_EQ(con.text(11, 19, 42), "The name list diet.dsc has been rebuilt   ");
    EXPECT_EQ(con.text(17, 19, 21), "Press a key to go on.");
  }
  EXPECT_EQ(TempFolder::read("diet.dsc").substr(0, 7), "ALFALFA");
  HeadlessConsole again;
  again.press(key::Ins);
  EXPECT_THROW(mw::MealEntry(again, dataSet, "05/14/93"), mw::ScriptExhausted);
  EXPECT_EQ(again.text(12, 34, 31), "Enter first few letters of ITEM");
}

// A damaged .hfl stops meal entry with the file named; no line is stored and
// neither food-bank file changes.
TEST(FoodBankPair, DamagedItemFileStoresNothing) {
  mw::DataSet dataSet("diet");
  TempFolder tf;
  mw::writeDateTmp("05/14/93");
  writeFoodBank("diet", {{"ALMONDS", "cup", "1", "500"}});
  TempFolder::write("diet.hfl", TempFolder::read("diet.hfl").substr(0, 200));
  const std::string names = TempFolder::read("diet.dsc");
  HeadlessConsole con;
  con.press(key::Ins).type("alm").press(key::Enter).press(key::Enter).press(key::Enter).type("2").press(key::Enter);
  try {
    mw::MealEntry(con, dataSet, "05/14/93");
    ADD_FAILURE() << "meal entry went on";
  } catch (const mw::Error& e) {
    EXPECT_NE(e.note().find("diet.hfl"), std::string::npos);
  }
  EXPECT_TRUE(mealRecords("diet").empty());
  EXPECT_EQ(TempFolder::read("diet.dsc"), names);
  EXPECT_EQ(TempFolder::read("diet.hfl").size(), 200u);
}

}  // namespace
