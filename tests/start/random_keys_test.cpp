// mwstart under long runs of random keys: choosing, adding (with a food
// bank copied in) and deleting data sets in any order keeps the list file
// readable, every listed data set whole and master.dat naming one of them.
#include "support/random_keys.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/error.h"
#include "start/data_set_list.h"
#include "start/start_screens.h"
#include "start_fixture.h"
#include "store/handoff.h"
#include "store/records.h"

namespace {

namespace key = mw::key;
using namespace mwtest;

// Two foods and two meal lines for data set `name`.
void writeDataSet(const std::string& name) {
  std::string names, items, meals;
  for (const char* food : {"APPLE", "BREAD"}) {
    mw::FoodNameRecord n;
    n.set(mw::FoodNameRecord::ItemName, food);
    names += n.bytes();
    mw::FoodItemRecord i;
    i.set(mw::FoodItemRecord::ItemName, food);
    i.set(mw::FoodItemRecord::ServingSize, "1");
    items += i.bytes();
    mw::MealRecord m;
    m.set(mw::MealRecord::MealDate, "01/02/94");
    m.set(mw::MealRecord::ItemName, food);
    meals += m.bytes();
  }
  TempFolder::write(name + ".dsc", names);
  TempFolder::write(name + ".hfl", items);
  TempFolder::write(name + ".mfl", meals);
}

// Keys that move mwstart along: list numbers, Ins and Del, names to
// type (a good one, a long one, one that would leave the folder), answers.
const std::vector<std::string> StartKeys = {
    "1",      "2",       "3",   "4",  key::Ins,      key::Ins, key::Del, key::Del, key::Enter,      key::Enter,
    key::Esc, "Y",       "y",   "N",  "n",           "new\r",  "diet\r", "x1\r",   "toolongname\r", "../up\r",
    "a,b\r",  "\"q\"\r", "1\r", "12", key::Backspace};

// The folder as a user's session may leave it.
void expectWholeFolder(const std::string& where) {
  mw::DataSetList list;
  try {
    list = mw::readDataSetList();
  } catch (const mw::Error& e) {
    ADD_FAILURE() << where << ": filedata.lst unreadable, error " << e.number();
    return;
  }
  for (const std::string& name : list.names) {
    expectParallelFoodBank(name, where + " (" + name + ")");
    expectWellFormedMealFile(name + ".mfl", where);
  }
  std::string current;
  try {
    current = mw::readMasterDatUnchecked();
  } catch (const mw::Error& e) {
    ADD_FAILURE() << where << ": master.dat unreadable, error " << e.number();
  }
  if (!current.empty()) {
    EXPECT_NE(mw::FindDataSet(list, current), 0) << where << ": master.dat names " << current;
  }
  expectNoScratchLeft(where);
}

void drive(std::uint32_t seed, std::size_t keyCount) {
  const std::string name = caseName("mwstart", seed);
  HangGuard guard(name);
  BudgetConsole con;
  KeyDice dice(seed);
  for (const std::string& k : dice.keys(keyCount, StartKeys)) con.press(k);
  for (int run = 1; con.keysLeft() > 0; ++run) {
    const std::string where = name + " run " + std::to_string(run) + " after " + std::to_string(con.keysRead) + " keys";
    const std::size_t keysBefore = con.keysRead;
    const RunEnd end =
        runFlowOnce([&] { mw::RunStartScreens(con, starttest::StarterFoods); }, where, unexpectedError(where));
    if (end == RunEnd::Spun) return;
    const bool exhausted = end == RunEnd::KeysUsedUp;
    expectWholeFolder(where);
    // A run that reads no key (no meal data yet) ends the same way every time.
    if (exhausted || con.keysRead == keysBefore) break;
  }
}

// The folders mwstart starts in.
enum class Fixture { Three, FirstRun, NoneOpen, FullList };

void writeFolder(Fixture f) {
  std::vector<std::string> names;
  if (f == Fixture::FirstRun) return;
  if (f == Fixture::Three) names = {"diet", "family", "sport"};
  if (f == Fixture::FullList)
    for (int i = 1; i <= mw::MaxDataSets; ++i) names.push_back("d" + std::to_string(i));
  for (const std::string& n : names) writeDataSet(n);
  TempFolder::write(mw::ListFile, starttest::listBytes(names));
  TempFolder::write("master.dat", starttest::masterBytes(names.empty() ? "" : names[1]));
}

TEST(RandomKeys, StartKeepsTheListAndDataSetsWhole) {
  int changed = 0;
  const std::vector<Fixture> fixtures = {Fixture::Three, Fixture::NoneOpen, Fixture::FullList, Fixture::FirstRun};
  for (std::uint32_t seed = 1; seed <= 14; ++seed) {
    TempFolder tmp;
    const Fixture f = fixtures[seed % fixtures.size()];
    writeFolder(f);
    const std::string before = TempFolder::read(mw::ListFile);
    drive(seed, 300);
    if (TempFolder::read(mw::ListFile) != before) ++changed;
  }
  // The keys reach the additions and deletions.
  EXPECT_GT(changed, 3);
}

}  // namespace
