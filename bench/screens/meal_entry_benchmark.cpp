// Timings for the largest files the formats allow; bench/run.sh runs them
// (bench_screens) after the programs' measurements.
// Each figure is printed next to a plain copy of the same file, measured in
// the same run. Nothing is asserted about time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "core/food_picker.h"
#include "core/past_entries.h"
#include "diary/sortfile.h"
#include "meal_entry_fixture.h"
#include "store/data_set.h"
#include "store/files.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using mwtest::TempFolder;
namespace key = mw::key;
using namespace mealtest;

// Runs f once and returns the elapsed wall time, so waits and disk work count too. steady_clock
// does not jump when the system time is set.
template <class F>
double seconds(F f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Builds n meal lines in random date order. The fixed seed gives repeated runs of one build the
// same lines, so their figures can be compared. Days stop at 28, which exists in each month.
std::string randomMeals(long n) {
  std::mt19937 rng(42);
  std::string bytes;
  for (long i = 1; i <= n; ++i) {
    char date[16];
    std::snprintf(date, sizeof date, "%02u/%02u/%02u", static_cast<unsigned>(rng() % 12 + 1),
                  static_cast<unsigned>(rng() % 28 + 1), static_cast<unsigned>(rng() % 10 + 90));
    bytes += mealLine(date, "ITEM " + std::to_string(i), 1);
  }
  return bytes;
}

double plainCopy(const std::string& name) {
  return seconds([&] { mw::copyFile(name, "copy.bin"); });
}

TEST(MealEntryBenchmark, SortBothWays) {
  TempFolder tf;
  // Only the RAM disk lookup is replaced; the rest of the platform stays the system's.
  auto noRam = mw::SortPlatform::system();
  noRam.ramDiskFolder = [] { return std::string(); };
  struct Run {
    const char* name;
    long records;
    bool ram;
  } runs[] = {{"memory way", 5461, false}, {"disk way, own disk", 32767, false}, {"disk way, ram disk", 32767, true}};
  for (const Run& r : runs) {
    // A new unsorted file for each run, so no run starts from the order the last one left. The
    // copy is timed before the sort, on these same bytes.
    TempFolder::write("diet.mfl", randomMeals(r.records));
    const double copy = plainCopy("diet.mfl");
    HeadlessConsole con;
    con.type("Y");
    bool sorted = false;
    const double sort =
        seconds([&] { mw::SORTFILE(con, "diet.mfl", 1, 8, 127, sorted, r.ram ? mw::SortPlatform::system() : noRam); });
    std::printf("%-20s %6ld records: sort %.3f s, copy %.5f s, ratio %.0f\n", r.name, r.records, sort, copy,
                sort / copy);
  }
}

TEST(MealEntryBenchmark, PickerAndListing) {
  mw::DataSet dataSet("diet");
  TempFolder tf;
  std::vector<Food> foods;
  // Padding to four digits keeps the names in alphabetical order, FOOD 0999 before FOOD 1000, and
  // makes FOOD 4999 the last.
  for (int i = 0; i < 5000; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "FOOD %04d", i);
    foods.push_back(Food{name});
  }
  writeFoodBank("diet", foods);
  const double copyBank = plainCopy("diet.dsc");
  // Letters that open the list at the last name: the search reads every record.
  auto pick = [&](const std::string& letters, int downs) {
    // The keys are queued before the picker starts, so a timed call includes making the console
    // and queueing them.
    HeadlessConsole con;
    con.type(letters).press(key::Enter);
    for (int i = 0; i < downs; ++i) con.press(key::Down);
    con.press(key::Enter).press(key::Enter);
    mw::FoodPicker(con, dataSet);
  };
  const double search = seconds([&] { pick("food 4999", 0); });
  const double start = seconds([&] { pick("", 0); });
  const double moves = seconds([&] { pick("", 1000); });
  std::printf("letter search over 5000 names: %.4f s (copy of the name file %.5f s, ratio %.0f)\n", search, copyBank,
              search / copyBank);
  // Both runs open and leave the picker alike, so the difference is the 1000 moves: with 0.30 s
  // and 0.10 s, a move costs 0.0002 s.
  std::printf("one cursor move: %.6f s\n", (moves - start) / 1000);

  TempFolder::write("diet.mfl", randomMeals(32767));
  // The random dates cover 10 years of 12 months of 28 days, 3,360 in all, so about ten of the
  // 32,767 lines fall on this one.
  mw::writeDateTmp("05/14/93");
  const double copyMeals = plainCopy("diet.mfl");
  int listRow = 6;
  mw::ShownValues totals{};
  HeadlessConsole con;
  for (int i = 0; i < 10; ++i) con.press(key::PgDn);
  con.press(key::Esc);
  const double listing = seconds([&] { mw::CheckPastEntries(con, dataSet, "05/14/93", listRow, totals); });
  std::printf("past-entry listing over 32767 lines: %.4f s (copy %.5f s, ratio %.0f)\n", listing, copyMeals,
              listing / copyMeals);
}

}  // namespace
