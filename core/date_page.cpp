#include "core/date_page.h"

#include <algorithm>
#include <limits>

#include "base/error.h"
#include "base/numbers.h"

namespace mw {

const TableColumns TotalsColumns{{MealRecord::Calories, MealRecord::SatFat, MealRecord::Cholesterol, MealRecord::Sodium,
                                  MealRecord::Fiber, MealRecord::Sugars, MealRecord::Protein},
                                 {false, false, false, false, false, false, false},
                                 {16, 28, 35, 44, 54, 63, 72},
                                 {"##,###", "#,###g", "##,###mg", "##,###mg", "#,###g", "#,###g", "#,###g"}};

const TableColumns VitaminColumns{{MealRecord::Carbohydrates, MealRecord::VitaminA, MealRecord::VitaminC,
                                   MealRecord::Calcium, MealRecord::Iron, MealRecord::Thiamin, MealRecord::Niacin},
                                  {false, true, true, true, true, true, true},
                                  {16, 28, 35, 44, 54, 63, 72},
                                  {"#,###g", "#,###%", "#,###%", "#,###%", "#,###%", "#,###%", "#,###%"}};

namespace {

// Most fields hold a whole number among blanks; read here at once, they make
// the averages' first reading of a long file several times faster. Anything
// else (a point, an exponent, a sign after the digits) takes the full reading.
bool readWhole(std::string_view text, double& value) {
  long long digits = 0;
  int count = 0;
  bool negative = false, signSeen = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if ((c == '-' || c == '+') && !signSeen && count == 0) {
      signSeen = true;
      negative = c == '-';
    } else if (c >= '0' && c <= '9' && count < 15) {
      digits = digits * 10 + (c - '0');
      ++count;
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  value = static_cast<double>(negative ? -digits : digits);
  return true;
}

}  // namespace

double roundedLineValue(std::string_view text, bool percentField) {
  if (percentField && text.size() >= 2 && text.substr(text.size() - 2) == "% ") text.remove_suffix(2);
  double value = 0;
  if (readWhole(text, value)) return value;
  return roundHalfEven(textToNumber(text));
}

std::int32_t lineValue(const MealRecord& record, Field field, bool percentField) {
  return toInt32(roundedLineValue(record.get(field), percentField));
}

std::int32_t addTotal(std::int32_t a, std::int32_t b) {
  std::int64_t sum = std::int64_t{a} + b;
  if (sum > std::numeric_limits<std::int32_t>::max() || sum < std::numeric_limits<std::int32_t>::min())
    raise(err::Overflow, "total beyond 32 bits");
  return static_cast<std::int32_t>(sum);
}

void writeDateLine(Screen& screen, int row, const std::string& date, const LineTotals& totals,
                   const TableColumns& columns) {
  screen.setColours(7, 1);
  screen.writeAt(row, 2, date);
  for (std::size_t i = 0; i < totals.size(); ++i)
    screen.writeAt(row, columns.columns[i], formatNumber(columns.patterns[i], totals[i]));
}

DatePage listDatePage(const MealFile& meals, long start, const TableColumns& columns, const ShowLine& show) {
  DatePage page;
  page.firstRead = std::min(start, meals.count());
  LineTotals totals{};
  std::string current;
  bool haveDate = false;
  int row = 6;
  auto finish = [&] {
    ++row;
    show(row, current, totals);
    totals.fill(0);
  };
  for (long pos = page.firstRead; pos >= 1; --pos) {
    const MealRecord record = meals.record(pos);
    std::string date = record.get(MealRecord::MealDate);
    if (haveDate && date != current) finish();
    current = date;
    haveDate = true;
    for (std::size_t i = 0; i < totals.size(); ++i)
      totals[i] = addTotal(totals[i], lineValue(record, columns.fields[i], columns.percent[i]));
    if (pos == 1) {
      finish();
      page.stop = 1;
      break;
    }
    if (row == 20) {
      page.stop = pos;
      break;
    }
  }
  return page;
}

}  // namespace mw
