#include "base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/error.h"

namespace mw {

namespace {

// The decimal digits of |value| rounded to `significant` digits, trailing
// zeros dropped, and the power of ten of the first digit.
struct Decimal {
  std::string digits;  // at least one digit; "0" for zero
  int exponent = 0;    // value = 0.d1d2... * 10^(exponent + 1)
};

Decimal toDecimal(double magnitude, int significant) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, magnitude);
  // buf is "d.ddddde+XX" (or "de+XX" for one digit).
  Decimal d;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits += *p;
  if (*p == 'e') d.exponent = std::atoi(p + 1);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits == "0") d.exponent = 0;
  return d;
}

std::string exponentText(const Decimal& d, int significant) {
  std::string s = d.digits.substr(0, 1);
  if (d.digits.size() > 1) s += "." + d.digits.substr(1);
  // Single precision shows its exponent with E, double precision with D.
  s += significant > 7 ? 'D' : 'E';
  s += d.exponent < 0 ? '-' : '+';
  int e = std::abs(d.exponent);
  if (e < 10) s += '0';
  s += std::to_string(e);
  return s;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Adds one to the last digit of a decimal digit string, carrying leftwards;
// a carry out of the first digit puts a "1" in front.
void incrementDigits(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

std::string groupThousands(const std::string& digits) {
  std::string out;
  std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// The pattern's number field: integer positions ("#" and commas among them),
// an optional point and its decimal places.
struct Field {
  std::size_t start = 0, end = 0;  // [start, end) in the pattern
  int width = 0;                   // integer positions, commas included
  bool comma = false;
  bool point = false;
  int places = 0;
};

Field findField(std::string_view pattern) {
  Field f;
  std::size_t i = pattern.find('#');
  // A field may also begin at a point that has "#" after it (".##").
  std::size_t dot = pattern.find(".#");
  if (dot != std::string_view::npos && (i == std::string_view::npos || dot < i)) i = dot;
  if (i == std::string_view::npos) raise(err::IllegalCall, "pattern without digit positions");
  f.start = i;
  while (i < pattern.size() && (pattern[i] == '#' || (pattern[i] == ',' && f.width > 0))) {
    if (pattern[i] == ',') f.comma = true;
    ++f.width;
    ++i;
  }
  // A comma that ends the field is not among its digits: it is written as it stands.
  while (f.width > 0 && pattern[i - 1] == ',') {
    --i;
    --f.width;
  }
  if (i < pattern.size() && pattern[i] == '.') {
    f.point = true;
    ++i;
    while (i < pattern.size() && pattern[i] == '#') {
      ++f.places;
      ++i;
    }
  }
  f.end = i;
  return f;
}

}  // namespace

std::string numberText(long long value) {
  unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  return (value < 0 ? "-" : " ") + std::to_string(magnitude);
}

std::string numberText(double value, int significant) {
  if (significant < 1) significant = 1;
  if (significant > 17) significant = 17;
  if (std::isnan(value)) return " NaN";
  std::string sign = std::signbit(value) && value != 0 ? "-" : " ";
  if (std::isinf(value)) return sign + "Inf";
  Decimal d = toDecimal(std::fabs(value), significant);
  if (d.digits == "0") return " 0";
  int digitCount = static_cast<int>(d.digits.size());
  // Fixed form for every magnitude from 10^-significant up to the largest
  // whole number of `significant` digits; beyond that the exponent form.
  if (d.exponent >= significant || d.exponent < -significant) return sign + exponentText(d, significant);
  std::string s;
  if (d.exponent >= 0) {
    int intDigits = d.exponent + 1;
    if (digitCount <= intDigits) {
      s = d.digits + std::string(intDigits - digitCount, '0');
    } else {
      s = d.digits.substr(0, intDigits) + "." + d.digits.substr(intDigits);
    }
  } else {
    s = "." + std::string(-d.exponent - 1, '0') + d.digits;
  }
  return sign + s;
}

std::string formatNumber(std::string_view pattern, double value) {
  Field f = findField(pattern);
  std::string before(pattern.substr(0, f.start));
  std::string after(pattern.substr(f.end));
  if (!std::isfinite(value)) return before + "%" + numberText(value).substr(value < 0 ? 0 : 1) + after;

  // Integer and fraction digits of |value|: 15 significant digits first, so
  // that 2.675 rounds as the decimal it was meant to be, then the halves
  // away from zero at the pattern's places.
  Decimal d = toDecimal(std::fabs(value), 15);
  std::string intDigits, fracDigits;
  if (d.digits == "0") {
    intDigits = "";
  } else if (d.exponent >= 0) {
    std::size_t n = static_cast<std::size_t>(d.exponent) + 1;
    if (d.digits.size() <= n) {
      intDigits = d.digits + std::string(n - d.digits.size(), '0');
    } else {
      intDigits = d.digits.substr(0, n);
      fracDigits = d.digits.substr(n);
    }
  } else {
    fracDigits = std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  }
  std::size_t places = static_cast<std::size_t>(f.places);
  if (fracDigits.size() < places + 1) fracDigits.resize(places + 1, '0');
  bool roundUp = fracDigits[places] >= '5';
  fracDigits.resize(places);
  if (roundUp) {
    std::string all = intDigits + fracDigits;
    if (all.empty()) all = "0";
    incrementDigits(all);
    intDigits = all.substr(0, all.size() - places);
    fracDigits = all.substr(all.size() - places);
  }
  std::size_t firstNonZero = intDigits.find_first_not_of('0');
  intDigits = firstNonZero == std::string::npos ? "" : intDigits.substr(firstNonZero);
  bool zero = intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;
  std::string sign = value < 0 && !zero ? "-" : "";

  std::string integer = f.comma ? groupThousands(intDigits) : intDigits;
  std::string fraction = f.point ? "." + fracDigits : "";
  // Below 1 in magnitude: a "0" before the point when the field has room
  // (and always when there is no point, or nothing would show).
  if (integer.empty()) {
    if (!f.point || sign.size() + 1 <= static_cast<std::size_t>(f.width)) integer = "0";
  }
  std::string number = sign + integer;
  if (number.size() > static_cast<std::size_t>(f.width)) return before + "%" + number + fraction + after;
  return before + std::string(f.width - number.size(), ' ') + number + fraction + after;
}

namespace {

// Where the first digit that is not 0 stands against the point: 3 for
// 00123.4, 0 for 0.5, -3 for 0.0004 (digits and at most one point).
long decimalOrder(std::string_view mantissa) {
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_not_of("0.");
  if (first == std::string_view::npos) return 0;
  if (first < point) return static_cast<long>(point - first);
  return -static_cast<long>(first - point - 1);
}

}  // namespace

double textToNumber(std::string_view text) {
  std::size_t i = 0, n = text.size();
  auto skip = [&] {
    while (i < n && isBlank(text[i])) ++i;
  };
  std::string mantissa;
  skip();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  bool digits = false, point = false;
  for (;; ++i) {
    skip();
    if (i >= n) break;
    char c = text[i];
    if (c >= '0' && c <= '9') {
      mantissa += c;
      digits = true;
    } else if (c == '.' && !point) {
      mantissa += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  long exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    skip();
    bool expNegative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      expNegative = text[i] == '-';
      ++i;
    }
    for (;; ++i) {
      skip();
      if (i >= n || text[i] < '0' || text[i] > '9') break;
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (expNegative) exponent = -exponent;
  }
  std::string number = (negative ? "-0" : "0") + mantissa + "e" + std::to_string(exponent);
  double value = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Too small to hold is 0; too large is an overflow. Which one the digits
    // say as much as the exponent: 0.000...1 with no exponent is tiny.
    if (exponent + decimalOrder(mantissa) <= 0) return negative ? -0.0 : 0.0;
    raise(err::Overflow, "number too large");
  }
  return value;
}

double roundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  double r = std::round(value);  // halves away from zero
  if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
  return r;
}

std::int16_t toInt16(double value) {
  double r = roundHalfEven(value);
  if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
    raise(err::Overflow, "value does not fit a 16-bit integer");
  return static_cast<std::int16_t>(r);
}

std::int32_t toInt32(double value) {
  double r = roundHalfEven(value);
  if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
    raise(err::Overflow, "value does not fit a 32-bit integer");
  return static_cast<std::int32_t>(r);
}

std::int16_t addInt16(std::int16_t a, std::int16_t b) {
  int sum = int{a} + int{b};
  if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max())
    raise(err::Overflow, "16-bit sum overflows");
  return static_cast<std::int16_t>(sum);
}

bool isPlainDecimal(std::string_view text) {
  bool digit = false, point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (c == '.' && !point)
      point = true;
    else
      return false;
  }
  return digit;
}

}  // namespace mw
