#include <gtest/gtest.h>

#include "goal_fixture.h"
#include "menu/trend_chart.h"
#include "menu/trend_screen.h"
#include "store/data_set.h"
#include "terminal/keys.h"

namespace {

using mwtest::TempFolder;
using namespace goaltest;
namespace key = mw::key;

mw::GoalData fixtureData() {
  mw::MealFile meals("diet.mfl");
  return mw::GoalData{mw::defaultGoals(), mw::readDiary(meals)};
}

// The colours of the two halves of a chart cell, read back from what was drawn.
struct Halves {
  int upper, lower;
  bool operator==(const Halves&) const = default;
};
Halves halvesAt(const mw::Screen& s, int row, int col) {
  const mw::Cell& c = s.cell(row, col);
  switch (c.ch) {
    case ' ': return {c.bg(), c.bg()};
    case 0xDB: return {c.fg(), c.fg()};
    case 0xDF: return {c.fg(), c.bg()};
    case 0xDC: return {c.bg(), c.fg()};
  }
  ADD_FAILURE() << "no chart cell at " << row << "," << col << ": " << int(c.ch);
  return {-1, -1};
}
// The colour of half row `half` (1 at the bottom) of chart column c.
int halfAt(const mw::Screen& s, int c, int half) {
  const int row = mw::TrendChartTop + mw::ChartRows - 1 - (half - 1) / 2;
  const Halves h = halvesAt(s, row, 9 + c);
  return half % 2 ? h.lower : h.upper;
}

TEST(TrendChart, OneColumnADateWithGapsAndTheSevenDateMean) {
  TempFolder tmp;
  writeFixtureDiary();
  const mw::GoalData data = fixtureData();
  const mw::TrendSeries days = mw::dailySeries(data.diary, mw::Calories);
  ASSERT_EQ(days.values.size(), 21u);
  for (int i = 0; i < 21; ++i) {
    if (FixtureCalories[i] == 0)
      EXPECT_FALSE(days.values[i]) << "a date without lines is a gap: " << i;
    else
      EXPECT_EQ(days.values[i], FixtureCalories[i]) << i;
  }
  // The mean of the dates with lines among a date and the six before it.
  EXPECT_EQ(mw::sevenDateMean(days, 0), 1000);
  EXPECT_EQ(mw::sevenDateMean(days, 2), 1500) << "a gap is left out, not a zero";
  EXPECT_EQ(mw::sevenDateMean(days, 6), 2000);
  EXPECT_EQ(mw::sevenDateMean(days, 7), (2000 + 1500 + 2500 + 3000 + 1800) / 5.0);
  EXPECT_EQ(mw::sevenDateMean(days, 20), (2200 + 2600) / 2.0);

  const mw::ChartView v = mw::chartView(days, 0, 2000, true);
  EXPECT_EQ(v.shown, 21);
  EXPECT_EQ(v.top, 3000);
  // Half rows: value * 28 / 3000, rounded.
  const int levels[21] = {9, 19, 0, 14, 23, 0, 28, 17, 17, 17, 17, 17, 17, 17, 21, 0, 0, 0, 0, 0, 24};
  for (int c = 0; c < 21; ++c) EXPECT_EQ(v.level[c], levels[c]) << c;
  EXPECT_EQ(v.meanLevel[4], 16);   // 1,750
  EXPECT_EQ(v.meanLevel[19], 19);  // 11/21: 11/15 and 11/16, 2,000
  EXPECT_EQ(v.goalLevel, 19);
  EXPECT_EQ(v.withLines, 14);
  EXPECT_DOUBLE_EQ(*v.mean, 27400.0 / 14);
  EXPECT_EQ(v.least, 0);
  EXPECT_EQ(v.most, 6);
}

TEST(TrendChart, ColumnsGoalLineAndMeanAsDrawn) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  writeFixtureDiary();
  const mw::GoalData data = fixtureData();
  mw::HeadlessConsole con;
  mw::TrendCharts charts(data);
  mw::DrawTrend(con.screen(), dataSet, charts, mw::firstTrendPlace(charts));
  const mw::Screen& s = con.screen();
  // 11/06: 2,500 reaches half row 23; its mean (1,750) marks half row 16; the goal crosses at 19.
  for (int half = 1; half <= mw::ChartHalves; ++half) {
    int expected = half <= 23 ? mw::ChartBar : mw::ChartEmpty;
    if (half == 19) expected = mw::ChartGoal;
    if (half == 16) expected = mw::ChartMean;
    EXPECT_EQ(halfAt(s, 4, half), expected) << half;
  }
  // 11/04 has no lines: only its mean and the goal line, and no axis under it.
  for (int half = 1; half <= mw::ChartHalves; ++half) {
    int expected = mw::ChartEmpty;
    if (half == 19) expected = mw::ChartGoal;
    if (half == 14) expected = mw::ChartMean;
    EXPECT_EQ(halfAt(s, 2, half), expected) << half;
  }
  const int axis = mw::TrendChartTop + mw::ChartRows;
  EXPECT_EQ(s.cell(axis, 9 + 2).ch, ' ');
  EXPECT_EQ(s.cell(axis, 9 + 1).ch, 0xC4);
  // The goal line runs past the last date, over the empty columns.
  EXPECT_EQ(halfAt(s, 69, 19), mw::ChartGoal);
  EXPECT_EQ(halfAt(s, 69, 18), mw::ChartEmpty);
  EXPECT_EQ(con.text(mw::TrendChartTop, 1, 8), "  3,000\xB4");
  EXPECT_EQ(con.text(mw::TrendChartTop + 7, 1, 8), "  1,500\xB4");
  EXPECT_NE(con.rowText(4).find("Calories, by date   goal: target 2,000"), std::string::npos) << con.rowText(4);
  EXPECT_NE(con.rowText(21).find("Dates 11/02/26 to 11/22/26: 21 dates, 14 with meals"), std::string::npos)
      << con.rowText(21);
  EXPECT_NE(con.rowText(22).find("Mean 1,957   least 1,000 on 11/02/26   most 3,000 on 11/08/26"), std::string::npos)
      << con.rowText(22);
}

// Without colour every chart cell is one shape: blocks for the bars, a line
// for the goal, a star for the mean; a mark a bar covers is cut into it in
// reverse video, so that the bar has no hole. The legend names the shapes.
TEST(TrendChart, WithoutColourGoalMeanAndBarsDifferByShape) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  writeFixtureDiary();
  const mw::GoalData data = fixtureData();
  mw::HeadlessConsole con;
  mw::TrendCharts charts(data);
  mw::DrawTrend(con.screen(), dataSet, charts, mw::firstTrendPlace(charts), false);
  const mw::Screen& s = con.screen();
  // The cell of half rows 2k-1 and 2k.
  const auto cellOf = [&](int c, int half) -> const mw::Cell& {
    return s.cell(mw::TrendChartTop + mw::ChartRows - 1 - (half - 1) / 2, 9 + c);
  };
  const auto reversed = [](const mw::Cell& cell) { return cell.bg() == 7; };
  // 11/06: a bar to half row 23, its mean at 16 and the goal at 19 cut into it.
  for (int half = 1; half <= mw::ChartHalves; half += 2) {
    const mw::Cell& cell = cellOf(4, half);
    unsigned char want = half <= 21 ? 0xDB : half == 23 ? 0xDC : ' ';
    if (half == 15) want = static_cast<unsigned char>(mw::ChartMeanMark);
    if (half == 19) want = static_cast<unsigned char>(mw::ChartGoalMark);
    EXPECT_EQ(cell.ch, want) << half;
    EXPECT_EQ(reversed(cell), half == 15 || half == 19) << half;
  }
  // 11/04 has no lines: the mean (half row 14) and the goal stand alone.
  for (int half = 1; half <= mw::ChartHalves; half += 2) {
    const mw::Cell& cell = cellOf(2, half);
    unsigned char want = ' ';
    if (half == 13) want = static_cast<unsigned char>(mw::ChartMeanMark);
    if (half == 19) want = static_cast<unsigned char>(mw::ChartGoalMark);
    EXPECT_EQ(cell.ch, want) << half;
    EXPECT_FALSE(reversed(cell)) << half;
  }
  EXPECT_EQ(cellOf(69, 19).ch, static_cast<unsigned char>(mw::ChartGoalMark)) << "the goal runs on";
  // No half block whose other half is a colour, anywhere in the chart.
  for (int r = 0; r < mw::ChartRows; ++r)
    for (int c = 0; c < mw::ChartColumns; ++c)
      EXPECT_NE(s.cell(mw::TrendChartTop + r, 9 + c).ch, 0xDF) << r << "," << c;
  const std::string legend = con.rowText(23);
  EXPECT_NE(legend.find("\xDB the date's total"), std::string::npos) << legend;
  EXPECT_NE(legend.find("\xC4 goal"), std::string::npos) << legend;
  EXPECT_NE(legend.find("* mean of 7 dates (dates without meals left out)"), std::string::npos) << legend;
}

TEST(TrendChart, TheWeekViewShowsWeekMeans) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  writeFixtureDiary();
  const mw::GoalData data = fixtureData();
  const mw::TrendSeries weeks = mw::weeklySeries(data.diary, mw::Calories);
  ASSERT_EQ(weeks.values.size(), 3u);
  EXPECT_EQ(weeks.values[0], 2000) << "five dates with lines, the gaps left out";
  EXPECT_EQ(weeks.values[1], 1800);
  EXPECT_EQ(weeks.values[2], 2400);
  EXPECT_EQ(mw::dateText(weeks.dayOf(1)), "11/09/26");

  mw::HeadlessConsole con;
  mw::TrendCharts charts(data);
  const mw::TrendPlace place = mw::trendKey(charts, mw::firstTrendPlace(charts), "w");
  ASSERT_TRUE(place.weeks);
  mw::DrawTrend(con.screen(), dataSet, charts, place);
  EXPECT_NE(con.rowText(21).find("Weeks of 11/02/26 to 11/16/26: 3 weeks, 3 with meals"), std::string::npos)
      << con.rowText(21);
  EXPECT_NE(con.rowText(22).find("Mean 2,067   least 1,800, week of 11/09/26   most 2,400, week of 11/16/26"),
            std::string::npos)
      << con.rowText(22);
  // No seven-date mean in the week view: column 3 (1,800 of 3,000) is bar to half row 17, then empty.
  for (int half = 1; half <= mw::ChartHalves; ++half) {
    int expected = half <= 17 ? mw::ChartBar : mw::ChartEmpty;
    if (half == 19) expected = mw::ChartGoal;
    EXPECT_EQ(halfAt(con.screen(), 1, half), expected) << half;
  }
}

TEST(TrendChart, ScaleAndLevels) {
  struct Case {
    double highest, top;
  };
  for (const Case& c : {Case{0, 10}, Case{10, 10}, Case{11, 15}, Case{2000, 2000}, Case{2001, 3000}, Case{2600, 3000},
                        Case{5200, 6000}, Case{7000, 8000}, Case{8001, 10000}, Case{123456, 150000}})
    EXPECT_EQ(mw::chartTop(c.highest), c.top) << c.highest;
  EXPECT_EQ(mw::chartLevel(0, 3000), 0);
  EXPECT_EQ(mw::chartLevel(1, 3000), 1) << "something eaten never looks like nothing";
  EXPECT_EQ(mw::chartLevel(3000, 3000), 28);
  EXPECT_EQ(mw::chartLevel(-5, 3000), 0);
}

// A diary of 100 dates in a row from 01/01/27, calories = 10 * the date's number.
mw::GoalData longDiary() {
  std::string bytes;
  for (int i = 0; i < 100; ++i) {
    const long day = mw::dayNumber(*mw::calendarDate("01/01/27")) + i;
    bytes += goalLine(mw::dateText(day), 10 * (i + 1)).bytes();
  }
  TempFolder::write("diet.mfl", bytes);
  return fixtureData();
}

TEST(TrendKeys, ArrowsChangeTheNutrientAndScrollTheDates) {
  TempFolder tmp;
  const mw::GoalData data = longDiary();
  const mw::TrendCharts charts(data);
  const mw::TrendPlace start = mw::firstTrendPlace(charts);
  EXPECT_EQ(start.first, 30u) << "the last 70 dates in view";
  EXPECT_EQ(start.nutrient, mw::Calories);
  struct Case {
    std::vector<std::string> keys;
    int nutrient;
    std::size_t first;
    bool weeks;
  };
  const Case cases[] = {
      {{key::Down}, mw::SatFat, 30, false},
      // The weight comes after the nutrients.
      {{key::Up}, mw::WeightTrend, 30, false},
      {{key::Up, key::Up}, mw::Niacin, 30, false},
      {{key::Up, key::Down, key::Down}, mw::SatFat, 30, false},
      {{key::Left}, mw::Calories, 29, false},
      {{key::Right}, mw::Calories, 30, false},
      {{key::PgUp}, mw::Calories, 0, false},
      {{key::PgUp, key::Right, key::Right}, mw::Calories, 2, false},
      {{key::Home, key::PgDn}, mw::Calories, 30, false},
      {{key::Home, key::Left}, mw::Calories, 0, false},
      {{key::Home, key::End}, mw::Calories, 30, false},
      // 01/01/27 is a Friday: 15 weeks from 12/28/26; all in view.
      {{"W"}, mw::Calories, 0, true},
      {{"W", key::Right}, mw::Calories, 0, true},
      // Back to dates: the last week shown ends the view again.
      {{"W", "w"}, mw::Calories, 30, false},
      // All weeks fit one screen, so from there the dates end with the last one.
      {{key::PgUp, "W", "W"}, mw::Calories, 30, false},
      {{"x", key::F1, key::Enter}, mw::Calories, 30, false},
  };
  for (const Case& c : cases) {
    mw::TrendPlace p = start;
    for (const std::string& k : c.keys) p = mw::trendKey(charts, p, k);
    EXPECT_EQ(p.nutrient, c.nutrient) << c.keys.size();
    EXPECT_EQ(p.first, c.first) << c.keys.size() << " " << c.keys.back();
    EXPECT_EQ(p.weeks, c.weeks) << c.keys.size();
  }
}

TEST(TrendKeys, TheScreenRunsUntilEscAndShowsTheNutrientChosen) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  writeFixtureDiary();
  RecordingConsole con;
  con.press(key::Down).press(key::Down).press(key::Down).press(key::Esc);
  mw::TrendScreen(con, dataSet);
  EXPECT_EQ(con.keysLeft(), 0u);
  ASSERT_EQ(con.pictures.size(), 4u);
  EXPECT_NE(con.pictures[3][4].find("Sodium (mg), by date   goal: at most 2,300"), std::string::npos)
      << con.pictures[3][4];
  EXPECT_NE(con.pictures[3][22].find("most 2,600 on 11/05/26"), std::string::npos) << con.pictures[3][22];
  EXPECT_NE(con.pictures[2][4].find("Cholesterol (mg), by date"), std::string::npos);
}

}  // namespace

namespace {

// Weights on five of the fixture's dates (11/02 to 11/22/26), one on a date
// without meals, a goal of 70 kg.
mw::GoalData weightData() {
  mw::GoalData data = fixtureData();
  data.goals.weight = 70;
  data.weights =
      mw::WeightLog{mw::WeightUnit::Kg,
                    {{"11/02/26", 750}, {"11/03/26", 745}, {"11/05/26", 740}, {"11/09/26", 730}, {"11/22/26", 720}}};
  return data;
}

TEST(TrendChart, TheWeightChartAfterTheNutrientsWithItsMeanAndGoal) {
  TempFolder tmp;
  writeFixtureDiary();
  const mw::GoalData data = weightData();
  mw::TrendCharts charts(data);
  mw::TrendPlace p = mw::trendKey(charts, mw::firstTrendPlace(charts), key::Up);
  ASSERT_EQ(p.nutrient, mw::WeightTrend);
  const mw::TrendSeries days = mw::weightSeries(mw::weightDays(data.weights), mw::diaryRange(data.diary), 1);
  ASSERT_EQ(days.values.size(), 21u);
  EXPECT_EQ(days.values[0], 75.0);
  EXPECT_FALSE(days.values[2]) << "a date without a weight is a gap";
  EXPECT_EQ(days.values[20], 72.0);
  // Weights from 72 to 75 and the goal 70: the axis at 60, the top at 75.
  const mw::ChartView v = mw::chartView(days, 0, 70.0, true, false);
  EXPECT_EQ(v.bottom, 60);
  EXPECT_EQ(v.top, 75);
  EXPECT_EQ(v.level[0], 28);      // (75 - 60) * 28 / 15
  EXPECT_EQ(v.level[7], 24);      // 73
  EXPECT_EQ(v.goalLevel, 19);     // 70
  EXPECT_EQ(v.meanLevel[3], 27);  // 11/05: 75, 74.5 and 74
  EXPECT_EQ(v.withLines, 5);
  EXPECT_DOUBLE_EQ(*v.mean, 73.7);

  mw::HeadlessConsole con;
  // Calories first: the weights then take the place of the series kept for it.
  mw::DrawTrend(con.screen(), mw::DataSet("diet"), charts, mw::firstTrendPlace(charts));
  mw::DrawTrend(con.screen(), mw::DataSet("diet"), charts, p);
  EXPECT_NE(con.rowText(4).find("Weight (kg), by date   goal: target 70"), std::string::npos) << con.rowText(4);
  EXPECT_EQ(con.text(mw::TrendChartTop, 1, 8), "     75\xB4");
  EXPECT_EQ(con.text(mw::TrendChartTop + mw::ChartRows, 1, 8), "     60\xC0");
  EXPECT_EQ(halfAt(con.screen(), 0, 27), mw::ChartBar);
  EXPECT_EQ(halfAt(con.screen(), 0, 28), mw::ChartMean);  // its own mean
  EXPECT_EQ(halfAt(con.screen(), 3, 26), mw::ChartBar);
  EXPECT_EQ(halfAt(con.screen(), 3, 27), mw::ChartMean);
  EXPECT_EQ(halfAt(con.screen(), 3, 28), mw::ChartEmpty);
  EXPECT_EQ(halfAt(con.screen(), 3, 19), mw::ChartGoal);
  EXPECT_EQ(halfAt(con.screen(), 2, 19), mw::ChartGoal);  // across the gap
  EXPECT_EQ(halfAt(con.screen(), 2, 18), mw::ChartEmpty);
  EXPECT_NE(con.rowText(21).find("21 dates, 5 with a weight"), std::string::npos) << con.rowText(21);
  EXPECT_NE(con.rowText(22).find("Mean 73.7   least 72 on 11/22/26   most 75 on 11/02/26"), std::string::npos)
      << con.rowText(22);

  // Weeks: the mean of each week's weights.
  p = mw::trendKey(charts, p, "W");
  const mw::TrendSeries weeks = mw::weightSeries(mw::weightDays(data.weights), mw::diaryRange(data.diary), 7);
  ASSERT_EQ(weeks.values.size(), 3u);
  EXPECT_DOUBLE_EQ(*weeks.values[0], 74.5);
  EXPECT_DOUBLE_EQ(*weeks.values[1], 73.0);
  EXPECT_DOUBLE_EQ(*weeks.values[2], 72.0);
  mw::DrawTrend(con.screen(), mw::DataSet("diet"), charts, p);
  EXPECT_NE(con.rowText(4).find("Weight (kg), week means"), std::string::npos) << con.rowText(4);
  EXPECT_NE(con.rowText(21).find("3 weeks, 3 with a weight"), std::string::npos) << con.rowText(21);
  EXPECT_NE(con.rowText(23).find("mean of the week's weights"), std::string::npos);
}

// The log is kept in the order of its date texts; the chart's dates run in
// the calendar's, across the turn of the century too.
TEST(TrendChart, TheWeightsRunInCalendarOrderAcrossTheCentury) {
  mw::WeightLog log;
  log.weights = {{"12/30/99", 700}, {"01/02/00", 710}, {"06/15/99", 690}, {"13/01/99", 800}};
  const std::vector<mw::DatedWeight> days = mw::weightDays(log);
  ASSERT_EQ(days.size(), 3u) << "a text that is no date is left out";
  const mw::DayRange range = mw::withWeights({}, days);
  EXPECT_EQ(mw::dateText(range.first), "06/15/99");
  EXPECT_EQ(mw::dateText(range.last), "01/02/00");
  const mw::TrendSeries s = mw::weightSeries(days, range, 1);
  ASSERT_EQ(s.values.size(), static_cast<std::size_t>(range.last - range.first + 1));
  EXPECT_EQ(s.values.front(), 69.0);
  EXPECT_EQ(s.values[s.values.size() - 4], 70.0);
  EXPECT_EQ(s.values.back(), 71.0);
}

// The weights' dates stretch every chart: a weight after the last meal
// adds columns, gaps for the nutrients.
TEST(TrendChart, WeightsAfterTheLastMealAddColumnsToEveryChart) {
  TempFolder tmp;
  writeFixtureDiary();
  mw::GoalData data = weightData();
  data.weights.weights["11/25/26"] = 715;
  mw::HeadlessConsole con;
  mw::TrendCharts charts(data);
  mw::DrawTrend(con.screen(), mw::DataSet("diet"), charts, mw::firstTrendPlace(charts));
  EXPECT_NE(con.rowText(21).find("Dates 11/02/26 to 11/25/26: 24 dates, 14 with meals"), std::string::npos)
      << con.rowText(21);
}

}  // namespace
