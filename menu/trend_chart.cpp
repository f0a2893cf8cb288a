/*
 * Turns the diary and the weight log into evenly spaced columns and draws a screenful of them as a
 * bar chart. A DayRange fixes the span, nutrientSeries or weightSeries fills one slot a day, and
 * seriesOfDays groups the slots into weeks where asked. chartView then picks the scale and
 * converts values, means and goal into half-row levels, which DrawChart paints without going back
 * to the series. Gaps travel as empty optionals all the way, so that they stay apart from zeros.
 */
#include "menu/trend_chart.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

namespace mw {

namespace {

long mondayOf(long day) { return day - weekday(day); }

}  // namespace

// Reads only the two ends, so diary.days has to be in calendar order.
DayRange diaryRange(const Diary& diary) {
  if (diary.days.empty()) return {};
  return {diary.days.front().day, diary.days.back().day};
}

std::vector<DatedWeight> weightDays(const WeightLog& log) {
  std::vector<DatedWeight> out;
  out.reserve(log.weights.size());
  for (const auto& [date, tenths] : log.weights)
    if (const auto when = calendarDate(date)) out.push_back({dayNumber(*when), tenths});
  // The log is in the order of its texts; a century apart, that is not the calendar's.
  std::stable_sort(out.begin(), out.end(), [](const DatedWeight& a, const DatedWeight& b) { return a.day < b.day; });
  return out;
}

DayRange withWeights(DayRange range, const std::vector<DatedWeight>& weights) {
  if (weights.empty()) return range;
  // An empty range reads 0 to -1; put through min and max it would stretch the chart back to day
  // 0.
  if (range.empty()) return {weights.front().day, weights.back().day};
  return {std::min(range.first, weights.front().day), std::max(range.last, weights.back().day)};
}

TrendSeries seriesFrame(const DayRange& range, int daysPerColumn) {
  TrendSeries s;
  s.daysPerColumn = daysPerColumn;
  if (range.empty()) return s;
  // For weeks, a range from day 102, a Wednesday, to day 110 starts at Monday, day 100, and has
  // (110 - 100) / 7 + 1 = 2 columns.
  s.firstDay = daysPerColumn == 7 ? mondayOf(range.first) : range.first;
  s.columns = static_cast<std::size_t>((range.last - s.firstDay) / daysPerColumn + 1);
  return s;
}

TrendSeries seriesFrame(const Diary& diary, int daysPerColumn) { return seriesFrame(diaryRange(diary), daysPerColumn); }

namespace {

// A value a day over the range, then by column: a week's column is the mean
// of its days with a value.
TrendSeries seriesOfDays(const DayRange& range, std::vector<std::optional<double>> byDay, int daysPerColumn) {
  TrendSeries s = seriesFrame(range, daysPerColumn);
  if (range.empty()) return s;
  if (daysPerColumn == 1) {
    s.values = std::move(byDay);
    return s;
  }
  // Days before the range's first in its first week are gaps.
  byDay.insert(byDay.begin(), static_cast<std::size_t>(range.first - s.firstDay), std::nullopt);
  // The padding makes each block of 7 a calendar week, matching the frame's columns; the last
  // block may be shorter. Three days of 1800, 2100 and 2400 give 2100, since gaps do not count in
  // the divisor.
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

std::size_t daysOf(const DayRange& range) {
  return range.empty() ? 0 : static_cast<std::size_t>(range.last - range.first + 1);
}

}  // namespace

TrendSeries nutrientSeries(const Diary& diary, const DayRange& range, int nutrient, int daysPerColumn) {
  std::vector<std::optional<double>> byDay(daysOf(range));
  for (const DiaryDay& d : diary.days) {
    if (d.day < range.first || d.day > range.last) continue;
    // A day becomes a number only when an entry reaches it; days without one stay gaps.
    auto& v = byDay[static_cast<std::size_t>(d.day - range.first)];
    v = v.value_or(0) + d.totals[nutrient];
  }
  return seriesOfDays(range, std::move(byDay), daysPerColumn);
}

TrendSeries weightSeries(const std::vector<DatedWeight>& weights, const DayRange& range, int daysPerColumn) {
  std::vector<std::optional<double>> byDay(daysOf(range));
  std::vector<int> count(byDay.size());
  for (const auto& [day, tenths] : weights) {
    if (day < range.first || day > range.last) continue;
    const auto i = static_cast<std::size_t>(day - range.first);
    byDay[i] = byDay[i].value_or(0) + static_cast<double>(tenths) / 10;
    ++count[i];
  }
  // Weights of 802 and 806 tenths on one day add up to 160.8 and show as 80.4.
  for (std::size_t i = 0; i < byDay.size(); ++i)
    if (count[i] > 1) *byDay[i] /= count[i];
  return seriesOfDays(range, std::move(byDay), daysPerColumn);
}

std::size_t TrendSeries::columnOf(long day) const {
  // Without this return a day before the series would give a negative quotient, which as an
  // unsigned number lands in the last column.
  if (columns == 0 || day <= firstDay) return 0;
  return std::min(static_cast<std::size_t>((day - firstDay) / daysPerColumn), columns - 1);
}

TrendSeries dailySeries(const Diary& diary, int nutrient) {
  return nutrientSeries(diary, diaryRange(diary), nutrient, 1);
}
TrendSeries weeklySeries(const Diary& diary, int nutrient) {
  return nutrientSeries(diary, diaryRange(diary), nutrient, 7);
}
std::optional<double> sevenDateMean(const TrendSeries& series, std::size_t c) {
  double sum = 0;
  int count = 0;
  // The index is unsigned, so 6 is taken off only from column 6 on; for column 2 the mean covers
  // columns 0 to 2.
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
  // For 2150 the steps times 10 end at 80 and those times 100 at 800; times 1000, 1000, 1500 and
  // 2000 are too small, so the top is 3000.
  for (double power = 10;; power *= 10)
    for (double m : steps)
      if (m * power >= highest) return m * power;
}

int chartLevel(double value, double top) {
  if (value <= 0) return 0;
  // Under a top of 3000, 500 gives 4.67 and so level 5, while 10 rounds to 0 and is lifted to 1 to
  // stay visible.
  const int level = static_cast<int>(std::lround(value * ChartHalves / top));
  return std::clamp(level, 1, ChartHalves);
}

ChartView chartView(const TrendSeries& series, std::size_t first, std::optional<double> goal, bool withMeans,
                    bool fromZero) {
  ChartView v;
  v.first = first;
  // The inner min stops the unsigned subtraction from wrapping when `first` lies past the end;
  // nothing is shown then.
  v.shown = static_cast<int>(
      std::min<std::size_t>(ChartColumns, series.values.size() - std::min(first, series.values.size())));
  std::array<std::optional<double>, ChartColumns> means{};
  double highest = goal.value_or(0);
  double sum = 0;
  for (int c = 0; c < v.shown; ++c) {
    v.value[c] = series.values[first + c];
    // Worked out before the gap check below, so a date without a value can still carry the mean of
    // the dates before it.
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
  if (!fromZero && v.withLines) {
    double lowest = *v.value[v.least];
    if (goal) lowest = std::min(lowest, *goal);
    for (int c = 0; c < v.shown; ++c)
      if (means[c]) lowest = std::min(lowest, *means[c]);
    // With a least of 78.4 and a highest of 84.2 the axis stands at 70 - 10 = 60; the remaining
    // 24.2 needs a span of 30, so the top is 90. The extra 10 keeps the lowest bar off the axis.
    v.bottom = std::max(0.0, std::floor(lowest / 10) * 10 - 10);
  }
  v.top = v.bottom + chartTop(highest - v.bottom);
  const double span = v.top - v.bottom;
  for (int c = 0; c < v.shown; ++c) {
    if (v.value[c]) v.level[c] = chartLevel(*v.value[c] - v.bottom, span);
    if (means[c]) v.meanLevel[c] = chartLevel(*means[c] - v.bottom, span);
  }
  if (goal) v.goalLevel = chartLevel(*goal - v.bottom, span);
  return v;
}

namespace {

// The colour of half row `half` (1 at the bottom) of column c.
int halfColour(const ChartView& v, int c, int half) {
  // The first match wins: mean over goal over bar. Half rows count from 1, so a mark at level 0 is
  // never drawn.
  if (c < v.shown && v.meanLevel[c] == half) return ChartMean;
  if (v.goalLevel == half) return ChartGoal;
  if (c < v.shown && v.level[c] >= half) return ChartBar;
  return ChartEmpty;
}

// A cell of two half rows: a full block, a blank, or a half block whose
// other half is the background (which takes only colours 0 to 7).
void putCell(Screen& s, int row, int col, int upper, int lower) {
  // The mean's colour 15 cannot be a background, so where it is the lower half under another
  // colour, the last branch makes it the foreground and the upper colour the background.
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
  // A bar of level 5 fills only the lower half of the cell whose lower half row is 5, and both
  // halves of the cells below it.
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
    // Row 0 holds half rows 27 and 28, row 13 holds 1 and 2. The middle label stands at row 7,
    // whose upper half is 14, half of the 28 steps.
    const int lowerHalf = 2 * (ChartRows - 1 - r) + 1;
    std::string label = r == 0               ? axisLabel(v.top)
                        : r == ChartRows / 2 ? axisLabel((v.top + v.bottom) / 2)
                                             : std::string(7, ' ');
    s.writeAt(row, 1, label, 7, 1);
    s.writeAt(row, 8, r == 0 || r == ChartRows / 2 ? "\xB4" : "\xB3", 7, 1);
    for (int c = 0; c < ChartColumns; ++c)
      if (colour)
        putCell(s, row, 9 + c, halfColour(v, c, lowerHalf + 1), halfColour(v, c, lowerHalf));
      else
        putMonoCell(s, row, 9 + c, v, c, lowerHalf);
  }
  const int axis = top + ChartRows;
  s.writeAt(axis, 1, axisLabel(v.bottom) + "\xC0", 7, 1);
  std::string line;
  // A zero and a gap both have level 0; the dash under a column with a value tells them apart.
  for (int c = 0; c < ChartColumns; ++c) line += c < v.shown && v.value[c] ? '\xC4' : ' ';
  s.writeAt(axis, 9, line, 7, 1);
}

}  // namespace mw
