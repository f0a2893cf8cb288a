#pragma once
// Trends, from the menu: the chart of one nutrient over the dates of the
// diary, its goal as a line across it and the seven-date mean marked; below
// it the dates shown and their mean, least and most. Up and Down change the
// nutrient; Left and Right move one column, PgUp and PgDn a screen, Home and
// End to the first and last date; W switches between one column a date and
// one a week (the week's mean); Esc goes back to the menu.
#include <string>

#include "menu/goal_data.h"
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

// The place of a key pressed at `place` (the diary's day and week series are
// those of `data`); Esc is the caller's.
TrendPlace trendKey(const GoalData& data, const TrendPlace& place, const std::string& key);
// The place the screen opens at: calories by date, the last dates in view.
TrendPlace firstTrendPlace(const GoalData& data);
// Draws the whole screen for a place.
// Without colour the chart and its legend show the goal and the mean by shape.
void DrawTrend(Screen& screen, const DataSet& dataSet, const GoalData& data, const TrendPlace& place,
               bool colour = true);

inline constexpr int TrendChartTop = 6;

}  // namespace mw
