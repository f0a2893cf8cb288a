#pragma once
// Numbers as the suite writes and reads them: plain number text, formatted
// numbers by pattern, text to number, and rounding to whole numbers.
#include <cstdint>
#include <string>
#include <string_view>

namespace mw {

// Plain number text of a whole number: "-" or a blank, then the digits (7 -> " 7").
std::string numberText(long long value);
// Plain number text of a real, rounded to `significant` digits (7 for 4-byte
// reals, 16 for 8-byte ones): no point for whole values, no trailing zeros,
// no 0 before the point (0.5 -> " .5"), a blank or "-" in front.
std::string numberText(double value, int significant = 16);

// A number written by a pattern such as "#,###", "###.##", "  ###%" or
// "##,###mg"; halves round away from zero; a number too wide for its field is
// written in full after a "%".
std::string formatNumber(std::string_view pattern, double value);

// Blanks, tabs, CR and LF are ignored anywhere; then sign, digits, one point
// and an exponent (D or E) are taken; reading stops at the first other
// character; no number at the start gives 0.
double textToNumber(std::string_view text);

// Digits with at most one decimal point and at least one digit: the number
// a form field or an imported column may hold ("12", "0.5", ".5", "5.").
bool isPlainDecimal(std::string_view text);
// Whether such a text has a digit other than 0 (its value is above 0).
inline bool hasNonZeroDigit(std::string_view text) { return text.find_first_of("123456789") != text.npos; }

// Nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);
// Rounded half to even and stored in a 16-bit or 32-bit integer: error 6
// when it does not fit.
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);
// Sum of two 16-bit values, error 6 on overflow (the day totals are 16-bit).
std::int16_t addInt16(std::int16_t a, std::int16_t b);

// Single-precision value as a 4-byte real holds it.
inline double toSingle(double value) { return static_cast<double>(static_cast<float>(value)); }

}  // namespace mw
