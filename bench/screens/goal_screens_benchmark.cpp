// CPU time a key costs on the goal and trend screens over the largest meal
// file (32,767 lines); bench/run.sh runs it (bench_screens) after the
// programs' measurements.
// Each figure is printed next to the one read of the meal file the screens
// start with, measured in the same run. Nothing is asserted about time.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

#include "goal_fixture.h"
#include "menu/goal_progress_screen.h"
#include "menu/trend_screen.h"
#include "store/data_set.h"
#include "store/files.h"
#include "terminal/keys.h"

namespace {

using mwtest::TempFolder;
namespace key = mw::key;

template <class F>
double cpuSeconds(F f) {
  const std::clock_t start = std::clock();
  f();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// 32,767 lines: `perDate` lines a date on consecutive dates from 01/01/70,
// so one line a date spreads them over 90 years of the calendar.
void writeLargeDiary(int perDate) {
  std::string bytes;
  const long first = 0;
  for (long i = 0; i < 32767; ++i)
    bytes += goaltest::goalLine(mw::dateText(first + i / perDate), static_cast<int>(500 + i % 2000), 1000, 5).bytes();
  TempFolder::write("diet.mfl", bytes);
}

TEST(GoalScreensBenchmark, CpuPerKey) {
  mw::DataSet dataSet("diet");
  for (int perDate : {1, 8}) {
    TempFolder tmp;
    writeLargeDiary(perDate);
    mw::GoalData data;
    const double load = cpuSeconds([&] { data = mw::GoalData{mw::defaultGoals(), mw::readDiary(dataSet.meals())}; });
    mw::HeadlessConsole con;
    const int keys = 200;
    const std::string& latest = data.diary.days.back().date;
    const double progress = cpuSeconds([&] {
      for (int i = 0; i < keys; ++i) mw::DrawGoalProgress(con.screen(), dataSet, data, latest);
    });
    struct Run {
      const char* name;
      std::string key;
    } runs[] = {{"Up (nutrient)", key::Up},
                {"Left (a date)", key::Left},
                {"PgUp (a screen)", key::PgUp},
                {"W (weeks or dates)", "W"},
                {"Home", key::Home}};
    std::printf("%d lines a date, %zu dates: the one read %.4f s; a date against the goals %.6f s a key\n", perDate,
                data.diary.days.size(), load, progress / keys);
    // The whole screen, keys and all, less the same screen left at once.
    auto stepping = [&](int steps) {
      return cpuSeconds([&] {
        mw::HeadlessConsole c;
        c.press(key::Enter);
        for (int i = 0; i < steps; ++i) c.press(i % 2 ? key::Down : key::Up);
        c.press(key::Esc);
        mw::GoalProgressScreen(c, dataSet);
      });
    };
    const double stepped = stepping(keys) - stepping(0);
    std::printf("  a date against the goals, Up and Down in the screen: %.6f s a key\n", stepped / keys);
    for (const Run& r : runs) {
      mw::TrendCharts charts(data);
      mw::TrendPlace place = mw::firstTrendPlace(charts);
      const double t = cpuSeconds([&] {
        for (int i = 0; i < keys; ++i) {
          place = mw::trendKey(charts, place, r.key);
          mw::DrawTrend(con.screen(), dataSet, charts, place);
        }
      });
      std::printf("  trend %-20s %.6f s a key (ratio to the read %.4f)\n", r.name, t / keys, t / keys / load);
    }
  }
}

}  // namespace
