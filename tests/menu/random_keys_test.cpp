// The main menu and its food-bank screens under long runs of random keys:
// adding, changing and removing foods and recipes, the USDA table, the
// import and the export in any order keep the food bank parallel, the
// recipes in agreement with it and the meal file whole.
#include "support/random_keys.h"

#include <gtest/gtest.h>

#include <set>

#include "base/error.h"
#include "menu/diary_export_screen.h"
#include "menu/main_menu.h"
#include "store/files.h"
#include "store/food_bank.h"
#include "store/goals.h"
#include "store/handoff.h"
#include "store/recipe_book.h"
#include "store/records.h"

namespace {

namespace key = mw::key;
using namespace mwtest;

// The program start of the tests: ends the menu as a real start would.
struct Started {
  std::string program;
};

// The food bank "diet" holds `foodCount` foods: 0, 4 named ones, or more
// than a screen of them.
void writeDataSet(int foodCount) {
  mw::writeMasterDat("diet");
  std::vector<std::string> names = {"APPLE", "Bread, rye", "MILK", "Zucchini"};
  for (int i = 5; i <= foodCount; ++i) names.push_back("Food " + std::to_string(i));
  names.resize(static_cast<std::size_t>(foodCount));
  std::vector<mw::FoodItemRecord> foods;
  for (const std::string& name : names) {
    mw::FoodItemRecord r;
    r.set(mw::FoodItemRecord::ItemName, name);
    r.set(mw::FoodItemRecord::ServingUnit, "cup");
    r.set(mw::FoodItemRecord::ServingSize, "1");
    r.set(mw::FoodItemRecord::Calories, "90");
    foods.push_back(r);
  }
  mw::FoodBank("diet").addAll(foods);
  mw::MealRecord m;
  m.set(mw::MealRecord::MealDate, "01/02/94");
  m.set(mw::MealRecord::ItemName, "APPLE");
  m.set(mw::MealRecord::Calories, "90");
  TempFolder::write("diet.mfl", m.bytes());
  // An import file with a new food, a known one and a row that is refused.
  TempFolder::write("foods.csv",
                    "name,serving_unit,serving_size,calories,satfat_g,cholesterol_mg,sodium_mg,carbohydrates_g,"
                    "fiber_g,sugars_g,protein_g,vitamin_a_pct,vitamin_c_pct,calcium_pct,iron_pct,thiamin_pct,"
                    "niacin_pct,uid\r\n"
                    "Kale,cup,1,33,0,0,29,6,1.3,0,2.2,206,134,10,6,5,3,1\r\n"
                    "Apple,medium,1,95,0,0,2,25,4.4,19,0.5,2,14,1,1,1,1,2\r\n"
                    "Broken,cup,x,1,1,1,1,1,1,1,1,1,1,1,1,1,1,3\r\n");
}

// Keys that move the menu and the food screens along: the choices, the food
// bank's keys, field texts for the form, answers. The USDA table (7, F2)
// is left to chance: loading it takes a while.
const std::vector<std::string> MenuKeys = {"6",
                                           "6",
                                           "8",
                                           "9",
                                           "1",
                                           "5",
                                           key::Ins,
                                           key::Ins,
                                           key::Enter,
                                           key::Enter,
                                           key::Del,
                                           key::F10,
                                           key::F10,
                                           key::Tab,
                                           key::Down,
                                           key::Up,
                                           key::PgDn,
                                           key::End,
                                           key::Esc,
                                           "Y",
                                           "y",
                                           "N",
                                           "Kale\r",
                                           "Egg\r",
                                           "cup\r",
                                           "2\r",
                                           "150\r",
                                           "-3\r",
                                           "apple\r",
                                           "milk",
                                           key::Del + "Y",
                                           key::Ins + "Kale\tcup\t1\t40" + key::F10,
                                           key::Enter + "Egg\t" + key::F10,
                                           "foods.csv\r",
                                           "none.csv\r",
                                           "../x\r",
                                           "A",
                                           key::F3,
                                           key::F3 + "Stew\rbowl\r2\r" + key::Ins + "ap\r2\r" + key::F10,
                                           key::Ins + "mi\r1\r"};

// Every recipe is a food of the food bank with the values the recipe file
// gives it, and no change is left pending.
void expectRecipesAgree(const std::string& where) {
  if (!mw::fileExists("diet.rcp")) return;
  EXPECT_EQ(TempFolder::read("diet.rcp").find("pending"), std::string::npos) << where;
  mw::FoodBank bank("diet");
  mw::RecipeBook book(bank);
  for (const mw::Recipe& r : book.recipes()) {
    const long n = bank.findName(r.name);
    ASSERT_NE(n, 0) << where << ": " << r.name;
    for (mw::Field f : mw::FoodNutrientFields) EXPECT_EQ(bank.item(n).get(f), r.food.get(f)) << where << ": " << r.name;
  }
}

// Runs the menu again and again until the keys run out, as each program
// started from it would start it again.
void drive(std::uint32_t seed, std::size_t keyCount, std::set<std::string>& started,
           const std::vector<std::string>& favoured = MenuKeys) {
  const std::string name = caseName("menu", seed);
  HangGuard guard(name);
  BudgetConsole con;
  KeyDice dice(seed);
  for (const std::string& k : dice.keys(keyCount, favoured)) con.press(k);
  mw::SuitePrograms programs{[](const std::string&) { return true; },
                            [](mw::Console&, const std::string& p) { throw Started{p}; }};
  // The screens run inside the menu report their errors here before the
  // menu shows the error screen.
  std::vector<mw::MenuChoice> choices = mw::MainMenuChoices();
  std::string where;
  for (mw::MenuChoice& c : choices) {
    if (!c.run) continue;
    c.run = [inner = c.run, label = c.label, &where](mw::Console& console) {
      try {
        inner(console);
      } catch (const mw::Error& e) {
        ADD_FAILURE() << where << ": " << label << ": error " << e.number() << " " << e.detail();
        throw;
      }
    };
  }
  for (int run = 1; con.keysLeft() > 0; ++run) {
    where = name + " run " + std::to_string(run) + " after " + std::to_string(con.keysRead) + " keys";
    const std::size_t keysBefore = con.keysRead;
    const auto menu = [&] {
      try {
        mw::RunMainMenu(con, choices, programs);
      } catch (const Started& s) {
        started.insert(s.program);
        if (s.program == "mwcore") {
          const mw::ChkNumbers chk = mw::readChk();
          EXPECT_TRUE(chk.selector == 22 || chk.selector == 23 || chk.selector == 24 || chk.selector == 25)
              << where << ": chk.s " << chk.selector;
        }
      }
    };
    const RunEnd end = runFlowOnce(menu, where, unexpectedError(where));
    if (end == RunEnd::Spun) return;
    const bool exhausted = end == RunEnd::KeysUsedUp;
    expectParallelFoodBank("diet", where);
    expectRecipesAgree(where);
    expectWellFormedMealFile("diet.mfl", where);
    expectNoScratchLeft(where);
    // A goals file the form wrote reads back.
    if (mw::fileExists("diet.gol")) {
      EXPECT_FALSE(mw::readGoals("diet").damaged()) << where;
    }
    // A run that reads no key (no meal data yet) ends the same way every time.
    if (exhausted || con.keysRead == keysBefore) break;
  }
}

TEST(RandomKeys, MenuAndFoodBankScreensKeepTheFilesWhole) {
  std::set<std::string> started;
  int changed = 0;
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    TempFolder tmp;
    writeDataSet(std::vector<int>{4, 0, 30}[seed % 3]);
    const std::string before = TempFolder::read("diet.hfl");
    drive(seed, 300, started);
    if (TempFolder::read("diet.hfl") != before) ++changed;
  }
  // The keys reach the programs and the changes of the food bank.
  EXPECT_EQ(started, (std::set<std::string>{"mwcore", "mwinfo", "mwmore", "mwstart"}));
  EXPECT_GT(changed, 3);
}

// Keys of the goals form, the date against the goals and the trends.
const std::vector<std::string> GoalKeys = {"A",
                                           "a",
                                           "B",
                                           "b",
                                           "C",
                                           "c",
                                           key::Up,
                                           key::Down,
                                           key::Left,
                                           key::Right,
                                           key::PgUp,
                                           key::PgDn,
                                           key::Home,
                                           key::End,
                                           "W",
                                           key::F1,
                                           key::F2,
                                           key::F10,
                                           key::Enter,
                                           key::Esc,
                                           key::Tab,
                                           "Y",
                                           "N",
                                           "1800",
                                           "0",
                                           "x",
                                           "010294",
                                           "112226",
                                           "A1800" + key::F10,
                                           "a\t\t" + key::F2 + key::F10};

TEST(RandomKeys, GoalScreensKeepTheGoalsReadableAndNeverWriteTheMealFile) {
  std::set<std::string> started;
  int saved = 0;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    TempFolder tmp;
    writeDataSet(4);
    const std::string meals = TempFolder::read("diet.mfl");
    drive(seed, 300, started, GoalKeys);
    EXPECT_EQ(TempFolder::read("diet.mfl"), meals) << seed;
    if (mw::fileExists("diet.gol")) ++saved;
  }
  EXPECT_GT(saved, 0) << "the keys reach the form's saving";
}

}  // namespace
