/*
 * Charts one nutrient, or the weight, over the diary's dates and moves along it key by key.
 * TrendScreen loads the data once, then alternates DrawTrend and trendKey until Esc. trendKey
 * works out a new TrendPlace from the empty column frame alone, while DrawTrend gets the values
 * through TrendCharts::series, which builds them again only when the nutrient or the column width
 * changes. TrendCharts holds a reference to the GoalData, so the data must outlive it.
 */
#include "menu/trend_screen.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "menu/food_screen_frame.h"
#include "menu/goals_form_screen.h"
#include "menu/trend_chart.h"
#include "platform/standard_streams.h"
#include "store/food_form.h"
#include "terminal/keys.h"
#include "ui/list_frame.h"

namespace mw {

namespace {

constexpr int RangeRow = 21, FiguresRow = 22, LegendRow = 23, NoteRow = 24;

// Weight shares the nutrient field, so DrawTrend tests for it before using p.nutrient to index the
// goals or the food labels.
bool isWeight(const TrendPlace& p) { return p.nutrient == WeightTrend; }

// The furthest first column that still fills the chart. The test comes before the subtraction
// because the counts are unsigned: a series shorter than the chart gives 0, one 10 columns longer
// gives 10.
std::size_t lastFirst(const TrendSeries& s) { return s.columns > ChartColumns ? s.columns - ChartColumns : 0; }

std::string figure(double v) { return stripBlanks(formatNumber("##,###", v)); }

// A weight with its one decimal: "72.5".
std::string weightFigure(double v) { return weightText(std::lround(v * 10)); }

// " on 11/12/26", or ", week of 11/09/26".
std::string when(const TrendSeries& s, std::size_t c) {
  // dayOf gives the first day of a column, so a week is named by the day it starts on.
  return (s.daysPerColumn == 7 ? ", week of " : " on ") + dateText(s.dayOf(c));
}

}  // namespace

// Every chart spans the meals' dates and the weights' dates alike.
TrendCharts::TrendCharts(const GoalData& data)
    : data_(data), weights_(weightDays(data.weights)), range_(withWeights(diaryRange(data.diary), weights_)) {}

// The keys need only where the columns are, the same for every chart.
TrendSeries TrendCharts::frame(bool weeks) const { return seriesFrame(range_, weeks ? 7 : 1); }

// The reference is to kept_, so a later call for another nutrient or width overwrites what an
// earlier caller still holds.
const TrendSeries& TrendCharts::series(const TrendPlace& p) {
  // p.first takes no part in the test, so scrolling reuses the kept series. keptNutrient_ starts
  // at -1, which makes the first call build one.
  if (p.nutrient != keptNutrient_ || p.weeks != keptWeeks_) {
    const int per = p.weeks ? 7 : 1;
    // Both kinds are built over range_ with the same days per column, so their columns agree with
    // those of frame(), which trendKey counts by.
    kept_ = isWeight(p) ? weightSeries(weights_, range_, per) : nutrientSeries(data_.diary, range_, p.nutrient, per);
    keptNutrient_ = p.nutrient;
    keptWeeks_ = p.weeks;
  }
  return kept_;
}

TrendPlace firstTrendPlace(const TrendCharts& charts) {
  TrendPlace p;
  p.first = lastFirst(charts.frame(p.weeks));
  return p;
}

TrendPlace trendKey(const TrendCharts& charts, const TrendPlace& place, const std::string& k) {
  TrendPlace p = place;
  const TrendSeries s = charts.frame(p.weeks);
  const std::size_t end = lastFirst(s);
  if (k == key::Up) {
    // Adding NutrientCount modulo NutrientCount + 1 is one step back without going below 0: 3
    // gives 2, and 0 wraps to NutrientCount. The first column stays, as the charts share their
    // columns.
    p.nutrient = (p.nutrient + NutrientCount) % (NutrientCount + 1);
  } else if (k == key::Down) {
    p.nutrient = (p.nutrient + 1) % (NutrientCount + 1);
  } else if (k == key::Left) {
    p.first = p.first > 0 ? p.first - 1 : 0;
  } else if (k == key::Right) {
    p.first = std::min(p.first + 1, end);
  } else if (k == key::PgUp) {
    // Compared before subtracting, since an unsigned first column would wrap below 0.
    p.first = p.first > ChartColumns ? p.first - ChartColumns : 0;
  } else if (k == key::PgDn) {
    p.first = std::min(p.first + ChartColumns, end);
  } else if (k == key::Home) {
    p.first = 0;
  } else if (k == key::End) {
    p.first = end;
  } else if (k == "W" || k == "w") {
    // The last column shown stays the last one shown.
    const std::size_t lastShown = std::min(p.first + ChartColumns, s.columns) - 1;
    // The last day the column covers: its own date by date, its first day + 6 by week.
    const long day = s.dayOf(lastShown) + s.daysPerColumn - 1;
    p.weeks = !p.weeks;
    const TrendSeries o = charts.frame(p.weeks);
    const std::size_t c = o.columnOf(day);
    // Puts column c at the right edge: c = ChartColumns + 4 gives first = 5. Near the start the
    // first column is 0, and lastFirst keeps the chart filled at the end.
    p.first = std::min(c + 1 > ChartColumns ? c + 1 - ChartColumns : 0, lastFirst(o));
  }
  // A key not handled above gives the place back unchanged.
  return p;
}

void DrawTrend(Screen& s, const DataSet& dataSet, TrendCharts& charts, const TrendPlace& p, bool colour) {
  const GoalData& data = charts.data();
  const bool weight = isWeight(p);
  const TrendSeries& series = charts.series(p);
  const std::optional<double> goal = weight ? data.goals.weight : data.goals.amount[p.nutrient];
  const ChartView view = chartView(series, p.first, goal, !p.weeks, !weight);
  const auto shown = [weight](double v) { return weight ? weightFigure(v) : figure(v); };

  DrawListFrame(s, "*****  " + dataSet.name() + "'s   T R E N D S  ***** ", "");
  const std::string unit = data.weights.unit ? " (" + weightUnitWord(*data.weights.unit) + ")" : "";
  std::string title = (weight ? "Weight" + unit : FoodForm::label(FoodForm::FirstValue + p.nutrient)) +
                      (p.weeks ? ", week means" : ", by date");
  // shown() prints the goal in the same form as the figures below the chart: one decimal for a
  // weight, none for a nutrient.
  title += goal ? "   goal: " + (weight ? std::string("target") : goalKindText(p.nutrient)) + " " + shown(*goal)
                : "   no goal";
  s.writeAt(4, 2, title, 14, 1);
  DrawChart(s, TrendChartTop, view, colour);

  const std::string with = weight ? " with a weight" : " with meals";
  std::string range;
  if (view.shown > 0) {
    // Valid only with a column shown, or the - 1 would count a column too few: first 20 with 7
    // shown gives last 26.
    const std::size_t last = view.first + static_cast<std::size_t>(view.shown) - 1;
    std::string unitWord = p.weeks ? " week" : " date";
    if (view.shown != 1) unitWord += "s";
    range = (p.weeks ? "Weeks of " : "Dates ") + dateText(series.dayOf(view.first)) + " to " +
            dateText(series.dayOf(last)) + ": " + std::to_string(view.shown) + unitWord + ", " +
            std::to_string(view.withLines) + with;
  }
  // Padding to the full width wipes what a longer line left on the row, and cuts a line that would
  // run over.
  range.resize(78, ' ');
  s.writeAt(RangeRow, 2, range, 7, 1);
  std::string figures = weight ? "No weights on these dates." : "No meals on these dates.";
  // view.least and view.most count from the first column shown. They index view.value as they are,
  // but need view.first added to find their date in the series.
  if (view.mean)
    figures = "Mean " + shown(*view.mean) + "   least " + shown(*view.value[view.least]) +
              when(series, view.first + view.least) + "   most " + shown(*view.value[view.most]) +
              when(series, view.first + view.most);
  figures.resize(78, ' ');
  s.writeAt(FiguresRow, 2, figures, 15, 1);

  s.writeAt(LegendRow, 2, "\xDB", ChartBar, 1);
  s.writeAt(LegendRow, 4,
            p.weeks ? (weight ? "mean of the week's weights" : "mean of the week's dates")
                    : (weight ? "the date's weight" : "the date's total"),
            7, 1);
  // Leaves room for the text written from column 4: the 26 characters of "mean of the week's
  // weights" end at column 29, so the next mark goes to 32.
  int col = p.weeks ? (weight ? 32 : 30) : 22;
  if (goal) {
    s.writeAt(LegendRow, col, colour ? "\xDF" : std::string(1, ChartGoalMark), colour ? ChartGoal : 7, 1);
    s.writeAt(LegendRow, col + 2, "goal", 7, 1);
    // Mark, blank and "goal" take six columns, and three blanks follow. Without a goal the mean
    // entry moves up into this place.
    col += 9;
  }
  if (!p.weeks) {
    s.writeAt(LegendRow, col, colour ? "\xDF" : std::string(1, ChartMeanMark), ChartMean, 1);
    s.writeAt(
        LegendRow, col + 2,
        weight ? "mean of 7 dates (dates without weight left out)" : "mean of 7 dates (dates without meals left out)",
        7, 1);
  }
  // A problem with the weights takes the note row on the weight chart; otherwise the row is for
  // the note on the diary.
  if (weight && !data.weightProblem.empty()) {
    std::string note = " " + data.weightProblem;
    note = note.substr(0, 80);
    note.resize(80, ' ');
    s.writeAt(NoteRow, 1, note, 7, 1);
  } else {
    DrawUndatedNote(s, NoteRow, data.diary);
  }
  DrawKeyLine(s, "\x18\x19 nutrient or weight   \x1B\x1A PgUp PgDn Home End dates   W weeks or dates   Esc back");
  s.moveCursor(25, 80);
}

void TrendScreen(Console& console, DataSet& dataSet) {
  const std::optional<GoalData> data = OpenGoalData(console, dataSet);
  if (!data) return;
  // charts refers into data, which is declared first and so is destroyed after it.
  TrendCharts charts(*data);
  TrendPlace place = firstTrendPlace(charts);
  for (;;) {
    DrawTrend(console.screen(), dataSet, charts, place, colourWanted());
    const std::string k = console.waitKey();
    if (k == key::Esc) return;
    place = trendKey(charts, place, k);
  }
}

}  // namespace mw
