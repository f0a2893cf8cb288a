#pragma once
// Trends, from the menu: the chart of one nutrient over the dates of the
// diary, its goal as a line across it and the seven-date mean marked; below
// it the dates shown and their mean, least and most. Up and Down change the
// nutrient; Left and Right move one column, PgUp and PgDn a screen, Home and
// End to the first and last date; W switches between one column a date and
// one a week (the week's mean); Esc goes back to the menu.
#include <string>
#include <vector>

#include "menu/goal_data.h"
#include "menu/trend_chart.h"
#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

void TrendScreen(Console& console, DataSet& dataSet);

// Where the screen stands.
struct TrendPlace {
  int nutrient = Calories;
  bool weeks = false;
  std::size_t first = 0;  // first column shown
};

// What the screen's charts are drawn from: the data, with the dates every
// chart spans and the weights by day worked out once, and the series of the
// chart shown last, kept while the keys move along it.
class TrendCharts {
 public:
  explicit TrendCharts(const GoalData& data);
  const GoalData& data() const { return data_; }
  // The columns of every chart, by date or by week, without values.
  TrendSeries frame(bool weeks) const;
  // The series of the chart at `place`.
  const TrendSeries& series(const TrendPlace& place);

 private:
  const GoalData& data_;
  std::vector<DatedWeight> weights_;
  DayRange range_;
  int keptNutrient_ = -1;
  bool keptWeeks_ = false;
  TrendSeries kept_;
};

// The place of a key pressed at `place`; Esc is the caller's.
TrendPlace trendKey(const TrendCharts& charts, const TrendPlace& place, const std::string& key);
// The place the screen opens at: calories by date, the last dates in view.
TrendPlace firstTrendPlace(const TrendCharts& charts);
// Draws the whole screen for a place.
// Without colour the chart and its legend show the goal and the mean by shape.
void DrawTrend(Screen& screen, const DataSet& dataSet, TrendCharts& charts, const TrendPlace& place,
               bool colour = true);

inline constexpr int TrendChartTop = 6;

}  // namespace mw
