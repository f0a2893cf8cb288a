#include "store/meal_value.h"

#include <limits>

#include "base/error.h"
#include "base/numbers.h"

namespace mw {

namespace {

// Most fields hold a whole number among blanks; read here at once, they
// spare the averages' first reading of a long file the full number reading.
// Anything else (a point, an exponent, a sign after the digits) takes it.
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

}  // namespace mw
