// Timings of the screens served by the meal file's owner on the largest meal
// file (32,767 records); run by hand with
//   test_core --gtest_also_run_disabled_tests --gtest_filter='MealFileBenchmark*'
// Keys are timed as processor time per key (the wall time also waits for the
// disk); the rewrites as a ratio to a flushed copy of the same file measured
// in the same run. Nothing is asserted about time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

#include "core/meal_day_editor.h"
#include "core/meal_deletion.h"
#include "core/meal_entry.h"
#include "core/overall_averages.h"
#include "meal_fixture.h"
#include "store/data_set.h"
#include "store/files.h"
#include "store/handoff.h"
#include "store/meal_file.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using namespace mwtest;
namespace key = mw::key;

struct Took {
  double wall, cpu;
};

template <class F>
Took took(F f) {
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpu = std::clock();
  f();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC};
}

// 32,767 lines over 1,000 dates, in date order as after a sort, every
// nutrient field filled; the last 10 lines are those of 12/31/99.
const std::string LastDate = "12/31/99";
std::string largestMealFile() {
  std::mt19937 rng(7);
  std::string bytes;
  for (long i = 0; i < 32767; ++i) {
    const long day = i < 32757 ? i * 999 / 32757 : 999;
    char date[16];
    if (day == 999)
      std::snprintf(date, sizeof date, "%s", LastDate.c_str());
    else
      std::snprintf(date, sizeof date, "%02ld/%02ld/9%ld", day / 28 % 12 + 1, day % 28 + 1, day / 336);
    std::initializer_list<std::string> values{" " + std::to_string(rng() % 900),
                                              " 3",
                                              " 40",
                                              " 300",
                                              " 2",
                                              " 5",
                                              " 9",
                                              " 30",
                                              " 10% ",
                                              " 4",
                                              " 6",
                                              " 8",
                                              " 2",
                                              " 4.5"};
    bytes += mealLine(date, "ITEM " + std::to_string(i), values).bytes();
  }
  return bytes;
}

double flushedCopy() {
  return took([] { mw::copyFile(MealFileName, "copy.bin"); }).wall;
}

TEST(MealFileBenchmark, DISABLED_KeysAndRewrites) {
  mw::DataSet dataSet(DataSet);
  TempFolder tf;
  TempFolder::write(MealFileName, largestMealFile());
  const int keys = 200;

  // F8 with the review on its last page: the averages of every record, then Esc.
  {
    HeadlessConsole first;
    first.press(key::Esc);
    const Took read = took([&] { mw::OverallAverages(first, dataSet, 0); });
    HeadlessConsole con;
    for (int i = 0; i < keys; ++i) con.press(key::Esc);
    const Took f8 = took([&] {
      for (int i = 0; i < keys; ++i) mw::OverallAverages(con, dataSet, 0);
    });
    std::printf("F8 on the last page: first %.2f ms (reads the file), then %.3f ms processor a key (%.3f ms wall)\n",
                read.cpu * 1e3, f8.cpu * 1e3 / keys, f8.wall * 1e3 / keys);
  }

  // The last digit of a meal-entry date: date.tmp, the meal-day screen, the
  // past-entry listing of the date's 10 lines and its totals in total.tmp,
  // then Esc at the Ins prompt.
  {
    auto entry = [&](int runs) {
      HeadlessConsole con;
      for (int i = 0; i < runs; ++i) con.press(key::Esc);
      return took([&] {
        for (int i = 0; i < runs; ++i) {
          mw::writeDateTmp(LastDate);
          mw::MealEntry(con, dataSet, LastDate);
        }
      });
    };
    const Took first = entry(1);
    const Took digits = entry(keys);
    // The three small rewrites of the key, each flushed: date.tmp, the totals
    // cleared, the date's totals.
    const Took scratch = took([&] {
      for (int i = 0; i < keys; ++i) {
        mw::writeDateTmp(LastDate);
        mw::writeTotalTmp(mw::ShownValues{});
        mw::writeTotalTmp(mw::ShownValues{1, 2, 3, 4, 5, 6, 7});
      }
    });
    std::printf("last digit of a date: first %.2f ms, then %.3f ms processor a key (%.3f ms wall)", first.cpu * 1e3,
                digits.cpu * 1e3 / keys, digits.wall * 1e3 / keys);
    std::printf(", of which date.tmp and total.tmp %.3f ms\n", scratch.cpu * 1e3 / keys);
  }

  // Deleting a date and a line: each one complete new file, renamed over.
  for (int run = 0; run < 3; ++run) {
    const double copy = flushedCopy();
    HeadlessConsole date;
    date.type("03/0" + std::to_string(run + 1) + "/90");
    const Took deleteDate = took([&] { mw::DeleteDate(date, dataSet); });
    HeadlessConsole line;
    line.press(key::Ins).press("2").press("1").press(key::Enter).press(key::Esc);
    const Took deleteLine = took([&] { mw::MealDayEditor(line, dataSet, "06/15/92"); });
    const double copy2 = flushedCopy();
    HeadlessConsole alone;
    mw::MealFile& meals = dataSet.meals().refresh();
    const mw::ListedRecord last{meals.count(), std::string(meals.bytes(meals.count()))};
    const Took deleteOne = took([&] { mw::DeleteLine(alone, dataSet, last); });
    const double copy3 = flushedCopy();
    std::printf(
        "delete a date %.1f ms (%.1fx a flushed copy of %.1f ms); delete a line from the editor %.1f ms (%.1fx), "
        "DeleteLine alone %.1f ms (%.1fx)\n",
        deleteDate.wall * 1e3, deleteDate.wall / copy, copy * 1e3, deleteLine.wall * 1e3, deleteLine.wall / copy2,
        deleteOne.wall * 1e3, deleteOne.wall / copy3);
  }
}

}  // namespace
