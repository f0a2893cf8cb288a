#pragma once
// The trend of one nutrient: one column a date (or a week), in calendar
// order, 70 columns to a screen. A column's height is counted in half rows:
// the 14 chart rows with half blocks give 28 steps. A date without meal
// lines is a gap, never a zero; a week's column is the mean of its dates
// with lines.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "store/diary_days.h"
#include "store/weight_log.h"
#include "terminal/screen.h"

namespace mw {

inline constexpr int ChartColumns = 70;
inline constexpr int ChartRows = 14;
inline constexpr int ChartHalves = 2 * ChartRows;

struct TrendSeries {
  long firstDay = 0;      // the day number that column 0 starts on
  int daysPerColumn = 1;  // 1, or 7 for weeks from Monday to Sunday
  std::size_t columns = 0;
  std::vector<std::optional<double>> values;  // a gap where nothing was eaten; empty in a frame
  // The day number column `c` starts on.
  long dayOf(std::size_t c) const { return firstDay + static_cast<long>(c) * daysPerColumn; }
  // The column holding day number `day` (clamped to the series).
  std::size_t columnOf(long day) const;
};

// The chart after the nutrients: the body weight of the weight log.
inline constexpr int WeightTrend = NutrientCount;

// The calendar days a chart spans (none when last < first).
struct DayRange {
  long first = 0, last = -1;
  bool empty() const { return last < first; }
};
DayRange diaryRange(const Diary& diary);

// The log's weights by day number, in calendar order, each date text read
// once (a text that names no calendar date left out).
struct DatedWeight {
  long day;
  WeightTenths tenths;
};
std::vector<DatedWeight> weightDays(const WeightLog& log);

// The range stretched over the log's dates too, so that every chart of the
// screen has the same columns.
DayRange withWeights(DayRange range, const std::vector<DatedWeight>& weights);

// The columns of a series without their values: where the keys move.
TrendSeries seriesFrame(const DayRange& range, int daysPerColumn);
TrendSeries seriesFrame(const Diary& diary, int daysPerColumn);
// A nutrient's totals over a range.
TrendSeries nutrientSeries(const Diary& diary, const DayRange& range, int nutrient, int daysPerColumn);
// The log's weights over a range: a date without a weight is a gap (a day
// that two date texts name, 04/31 and 05/01, shows their mean).
TrendSeries weightSeries(const std::vector<DatedWeight>& weights, const DayRange& range, int daysPerColumn);
// Every calendar date from the diary's first to its last; two date texts of
// one calendar day (04/31 and 05/01) share its column.
TrendSeries dailySeries(const Diary& diary, int nutrient);
// Every week from the one of the first date to the one of the last.
TrendSeries weeklySeries(const Diary& diary, int nutrient);

// The mean of the dates with lines among column `c` and the six before it;
// nothing when all seven are gaps.
std::optional<double> sevenDateMean(const TrendSeries& series, std::size_t c);

// The value at the chart's top row: the smallest of 1, 1.5, 2, 3, 4, 5, 6
// and 8 times a power of ten, 10 or more, that is at least `highest`.
double chartTop(double highest);

// Half rows for a value under `top`: rounded, at least 1 for a value above
// 0, at most ChartHalves.
int chartLevel(double value, double top);

// What one screen of the chart shows.
struct ChartView {
  std::size_t first = 0;  // the series column shown first
  int shown = 0;          // columns shown, up to ChartColumns
  double top = 10;
  double bottom = 0;  // the value of the axis
  std::array<std::optional<double>, ChartColumns> value{};
  std::array<int, ChartColumns> level{};      // 0 for a gap (or a zero)
  std::array<int, ChartColumns> meanLevel{};  // 0: no mark
  int goalLevel = 0;                          // 0: no goal
  // Over the columns with lines.
  int withLines = 0;
  std::optional<double> mean;
  int least = -1, most = -1;  // columns of the lowest and highest value
};

// `withMeans` marks the seven-date mean (the daily chart); the top is
// chosen so that the values, the means and the goal all fit. Without
// `fromZero` (the weights) the axis stands at a round ten below the least of
// them, so that a change of a kilo shows.
ChartView chartView(const TrendSeries& series, std::size_t first, std::optional<double> goal, bool withMeans,
                    bool fromZero = true);

// The colours of the chart's half rows.
inline constexpr int ChartEmpty = 1, ChartBar = 3, ChartGoal = 6, ChartMean = 15;

// Draws the 14 chart rows from row `top` (the axis labels in columns 1 to 7,
// the axis in column 8, the columns from 9) and the date axis below them.
// Without colour the goal and the mean are shapes of their own, a whole cell
// each: the goal a line, the mean a star; where a bar covers one, it is cut
// into the bar in reverse video, so that the bar stays whole.
void DrawChart(Screen& screen, int top, const ChartView& view, bool colour = true);

// The glyphs that stand for the goal and the mean without colour.
inline constexpr char ChartGoalMark = '\xC4', ChartMeanMark = '*';

}  // namespace mw
