#include "menu/trend_chart.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

namespace mw {

namespace {

long mondayOf(long day) { return day - weekday(day); }

}  // namespace

TrendSeries seriesFrame(const Diary& diary, int daysPerColumn) {
  TrendSeries s;
  s.daysPerColumn = daysPerColumn;
  if (diary.days.empty()) return s;
  const long first = diary.days.front().day, last = diary.days.back().day;
  s.firstDay = daysPerColumn == 7 ? mondayOf(first) : first;
  s.columns = static_cast<std::size_t>((last - s.firstDay) / daysPerColumn + 1);
  return s;
}

namespace {

// The sum of each calendar day's totals of the nutrient, by column.
TrendSeries seriesOf(const Diary& diary, int nutrient, int daysPerColumn) {
  TrendSeries s = seriesFrame(diary, daysPerColumn);
  if (diary.days.empty()) return s;
  const long last = diary.days.back().day;
  std::vector<std::optional<double>> byDay(static_cast<std::size_t>(last - s.firstDay + 1));
  for (const DiaryDay& d : diary.days) {
    auto& v = byDay[static_cast<std::size_t>(d.day - s.firstDay)];
    v = v.value_or(0) + d.totals[nutrient];
  }
  if (daysPerColumn == 1) {
    s.values = std::move(byDay);
    return s;
  }
  for (std::size_t from = 0; from < byDay.size(); from += 7) {
    double sum = 0;
    int count = 0;
    for (std::size_t i = from; i < std::min(from + 7, byDay.size()); ++i)
      if (byDay[i]) {
        sum += *byDay[i];
        ++count;
      }
    s.values.push_back(count ? std::optional<double>(sum / count) : std::nullopt);
  }
  return s;
}

}  // namespace

std::size_t TrendSeries::columnOf(long day) const {
  if (columns == 0 || day <= firstDay) return 0;
  return std::min(static_cast<std::size_t>((day - firstDay) / daysPerColumn), columns - 1);
}

TrendSeries dailySeries(const Diary& diary, int nutrient) { return seriesOf(diary, nutrient, 1); }
TrendSeries weeklySeries(const Diary& diary, int nutrient) { return seriesOf(diary, nutrient, 7); }

std::optional<double> sevenDateMean(const TrendSeries& series, std::size_t c) {
  double sum = 0;
  int count = 0;
  for (std::size_t i = c >= 6 ? c - 6 : 0; i <= c && i < series.values.size(); ++i)
    if (series.values[i]) {
      sum += *series.values[i];
      ++count;
    }
  if (count == 0) return std::nullopt;
  return sum / count;
}

double chartTop(double highest) {
  static const double steps[] = {1, 1.5, 2, 3, 4, 5, 6, 8};
  for (double power = 10;; power *= 10)
    for (double m : steps)
      if (m * power >= highest) return m * power;
}

int chartLevel(double value, double top) {
  if (value <= 0) return 0;
  const int level = static_cast<int>(std::lround(value * ChartHalves / top));
  return std::clamp(level, 1, ChartHalves);
}

ChartView chartView(const TrendSeries& series, std::size_t first, std::optional<double> goal, bool withMeans) {
  ChartView v;
  v.first = first;
  v.shown = static_cast<int>(
      std::min<std::size_t>(ChartColumns, series.values.size() - std::min(first, series.values.size())));
  std::array<std::optional<double>, ChartColumns> means{};
  double highest = goal.value_or(0);
  double sum = 0;
  for (int c = 0; c < v.shown; ++c) {
    v.value[c] = series.values[first + c];
    if (withMeans) means[c] = sevenDateMean(series, first + c);
    if (means[c]) highest = std::max(highest, *means[c]);
    if (!v.value[c]) continue;
    const double x = *v.value[c];
    highest = std::max(highest, x);
    sum += x;
    ++v.withLines;
    if (v.least < 0 || x < *v.value[v.least]) v.least = c;
    if (v.most < 0 || x > *v.value[v.most]) v.most = c;
  }
  if (v.withLines) v.mean = sum / v.withLines;
  v.top = chartTop(highest);
  for (int c = 0; c < v.shown; ++c) {
    if (v.value[c]) v.level[c] = chartLevel(*v.value[c], v.top);
    if (means[c]) v.meanLevel[c] = chartLevel(*means[c], v.top);
  }
  if (goal) v.goalLevel = chartLevel(*goal, v.top);
  return v;
}

namespace {

// The colour of half row `half` (1 at the bottom) of column c.
int halfColour(const ChartView& v, int c, int half) {
  if (c < v.shown && v.meanLevel[c] == half) return ChartMean;
  if (v.goalLevel == half) return ChartGoal;
  if (c < v.shown && v.level[c] >= half) return ChartBar;
  return ChartEmpty;
}

// A cell of two half rows: a full block, a blank, or a half block whose
// other half is the background (which takes only colours 0 to 7).
void putCell(Screen& s, int row, int col, int upper, int lower) {
  if (upper == lower)
    s.writeAt(row, col, upper == ChartEmpty ? " " : "\xDB", upper, ChartEmpty);
  else if (upper == ChartEmpty)
    s.writeAt(row, col, "\xDC", lower, ChartEmpty);
  else if (lower == ChartEmpty || lower < 8)
    s.writeAt(row, col, "\xDF", upper, lower);
  else
    s.writeAt(row, col, "\xDC", lower, upper);
}

// A cell without colour: the mean's star over the goal's line over the bar.
void putMonoCell(Screen& s, int row, int col, const ChartView& v, int c, int lowerHalf) {
  const int level = c < v.shown ? v.level[c] : 0;
  const int mean = c < v.shown ? v.meanLevel[c] : 0;
  const auto inCell = [&](int half) { return half == lowerHalf || half == lowerHalf + 1; };
  int mark = 0;
  char glyph = ' ';
  if (mean > 0 && inCell(mean)) {
    mark = mean;
    glyph = ChartMeanMark;
  } else if (v.goalLevel > 0 && inCell(v.goalLevel)) {
    mark = v.goalLevel;
    glyph = ChartGoalMark;
  }
  if (mark > 0) {
    if (level >= mark)
      s.writeAt(row, col, std::string(1, glyph), ChartEmpty, 7);  // reverse video: cut into the bar
    else
      s.writeAt(row, col, std::string(1, glyph), glyph == ChartMeanMark ? ChartMean : 7, ChartEmpty);
    return;
  }
  putCell(s, row, col, level > lowerHalf ? ChartBar : ChartEmpty, level >= lowerHalf ? ChartBar : ChartEmpty);
}

std::string axisLabel(double value) {
  std::string t = formatNumber("###,###", value);
  return t.size() > 7 ? t.substr(t.size() - 7) : t;
}

}  // namespace

void DrawChart(Screen& s, int top, const ChartView& v, bool colour) {
  for (int r = 0; r < ChartRows; ++r) {
    const int row = top + r;
    const int lowerHalf = 2 * (ChartRows - 1 - r) + 1;
    std::string label = r == 0 ? axisLabel(v.top) : r == ChartRows / 2 ? axisLabel(v.top / 2) : std::string(7, ' ');
    s.writeAt(row, 1, label, 7, 1);
    s.writeAt(row, 8, r == 0 || r == ChartRows / 2 ? "\xB4" : "\xB3", 7, 1);
    for (int c = 0; c < ChartColumns; ++c)
      if (colour)
        putCell(s, row, 9 + c, halfColour(v, c, lowerHalf + 1), halfColour(v, c, lowerHalf));
      else
        putMonoCell(s, row, 9 + c, v, c, lowerHalf);
  }
  const int axis = top + ChartRows;
  s.writeAt(axis, 1, "      0\xC0", 7, 1);
  std::string line;
  for (int c = 0; c < ChartColumns; ++c) line += c < v.shown && v.value[c] ? '\xC4' : ' ';
  s.writeAt(axis, 9, line, 7, 1);
}

}  // namespace mw
