// Meal entry and review under long runs of random keys: whatever is pressed,
// the flows only end by running out of keys, and the meal file, the food bank
// and the scratch files stay whole.
#include "support/random_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/error.h"
#include "core/worker.h"
#include "meal_entry_fixture.h"
#include "meal_fixture.h"
#include "store/handoff.h"

namespace {

namespace key = mw::key;
using namespace mwtest;

// The data sets "diet" the keys run on.
enum class Fixture { Small, NoFoods, NoMeals, ManyDates };

// Small: a dozen foods and four dated meals, two of them on one date, stored
// out of date order. NoFoods: empty food-bank files. NoMeals: no meal file.
// ManyDates: forty foods and sixty dates, more than a page of each.
void writeDataSet(Fixture f) {
  std::vector<mealtest::Food> foods = mealtest::numberedFoods(f == Fixture::ManyDates ? 40 : 8);
  foods.push_back({"APPLE", "medium", "1", "80"});
  foods.push_back({"BREAD", "slice", "2", "140"});
  foods.push_back({"MILK", "cup", "1", "150", {{mw::FoodItemRecord::Sodium, "120"}}});
  foods.push_back({"ZUCCHINI", "cup", ".5", "15"});
  std::sort(foods.begin(), foods.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  if (f == Fixture::NoFoods) foods.clear();
  mealtest::writeFoodBank("diet", foods);
  std::string meals = mealtest::mealLine("03/02/94", "APPLE", 80) + mealtest::mealLine("01/15/94", "MILK", 150) +
                      mealtest::mealLine("03/02/94", "BREAD", 140) + mealtest::mealLine("12/31/93", "FOOD 01", 100);
  if (f == Fixture::ManyDates)
    for (int k = 1; k <= 60; ++k) meals += mealtest::mealLine(dayDate(k), "FOOD 02", k);
  if (f != Fixture::NoMeals) TempFolder::write("diet.mfl", meals);
}

const std::vector<Fixture> Fixtures = {Fixture::Small, Fixture::NoFoods, Fixture::NoMeals, Fixture::ManyDates};

// Keys that move meal entry along: dates, the food search, amounts, answers.
const std::vector<std::string> EntryKeys = {
    "0",        "1",        "2",        "3",       "9",       "/",      "A",      "F",    "M",      "Z",
    "y",        "Y",        "N",        "n",       ".",       "030294", "123193", "1.5",  key::Ins, key::Ins,
    key::Enter, key::Enter, key::Enter, key::Down, key::PgDn, key::Esc, key::F5,  key::F1};
// Keys of the review, its editor and the deletions (dates are typed with
// their slashes when a date is deleted).
const std::vector<std::string> ReviewKeys = {
    key::Down, key::Up,    key::Right, key::Left, key::F8,    key::F1,    key::F1,  key::Ins, key::Del, key::Del,
    key::PgDn, key::Enter, "Y",        "y",       "N",        "0",        "1",      "3",      "2",      "9",
    "4",       "A",        "D",        "C",       "03/02/94", "12/31/93", "030294", "011594"};

// The one error a user can bring about with keys alone: an amount so large
// that a value of the line (or the day's total) does not fit 16 bits is
// error 6, raised before anything is written.
const std::set<int> ExpectedErrors = {mw::err::Overflow};

struct Outcome {
  std::map<int, int> errors;  // error number -> how often
  std::size_t runs = 0;
  std::size_t keysRead = 0;
};

// Runs the activity again and again until the keys run out, as the menu
// would start mwcore again after each return.
Outcome drive(int selector, std::uint32_t seed, std::size_t keyCount) {
  const std::string name = caseName(selector == 22 ? "meal entry" : "review", seed);
  HangGuard guard(name);
  BudgetConsole con;
  KeyDice dice(seed);
  for (const std::string& k : dice.keys(keyCount, selector == 22 ? EntryKeys : ReviewKeys)) con.press(k);
  Outcome out;
  mw::WorkerState state{mw::DataSet("diet"), selector};
  while (con.keysLeft() > 0) {
    ++out.runs;
    const std::string where =
        name + " run " + std::to_string(out.runs) + " after " + std::to_string(con.keysRead) + " keys";
    const std::size_t keysBefore = con.keysRead;
    const RunEnd end = runFlowOnce([&] { mw::Dispatch(con, state); }, where,
                                   [&](const mw::Error& e) {
                                     ++out.errors[e.number()];
                                     EXPECT_TRUE(ExpectedErrors.count(e.number()))
                                         << where << ": error " << e.number() << " " << e.detail();
                                   });
    if (end == RunEnd::Spun) return out;
    const bool exhausted = end == RunEnd::KeysUsedUp;
    expectWellFormedMealFile("diet.mfl", where);
    expectParallelFoodBank("diet", where);
    // A key wait in the middle of a rewrite would leave its scratch file
    // behind when the program is stopped there.
    expectNoScratchLeft(where);
    // A run that reads no key (no meal data yet) ends the same way every time.
    if (exhausted || con.keysRead == keysBefore) break;
  }
  out.keysRead = con.keysRead;
  return out;
}

std::size_t mealLines() { return TempFolder::read("diet.mfl").size() / 127; }

// The keys reach deep enough to matter: some runs add lines, some remove them.
TEST(RandomKeys, MealEntryKeepsTheFilesWhole) {
  int grew = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    TempFolder tmp;
    writeDataSet(Fixtures[seed % Fixtures.size()]);
    drive(22, seed, 500);
    if (mealLines() > 4) ++grew;
  }
  EXPECT_GT(grew, 5);
}

TEST(RandomKeys, ReviewKeepsTheFilesWhole) {
  int shrank = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    TempFolder tmp;
    writeDataSet(Fixtures[seed % Fixtures.size()]);
    drive(23, seed, 500);
    if (mealLines() < 4) ++shrank;
  }
  EXPECT_GT(shrank, 5);
}

}  // namespace
