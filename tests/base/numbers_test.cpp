/*
 * Checks the number routines by tables of input and expected result: formatting by pattern, plain
 * number text, reading text, rounding to 16 and 32 bits, and the tests for plain decimals.
 * Failures are raised as error numbers, which errorOf catches and returns for comparison. Two
 * rounding rules live side by side: formatNumber takes halves away from zero, so 2.5 gives 3,
 * while roundHalfEven and the integer conversions give 2.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/error.h"
#include "support/error_of.h"

namespace {

using mwtest::errorOf;

struct FormatCase {
  const char* pattern;
  double value;
  const char* text;
};

// The width of the field counts the separator and the minus sign: 12 in #,### gets three blanks to
// fill five places. A number that does not fit is written whole behind a %, so -10 in ## gives
// %-10. Rounding comes before the fit is judged, which is why 99.5 in ## gives %100. The double
// nearest 2.675 lies just below it, yet 2.68 is expected, so the half is judged on the decimal
// digits.
TEST(FormatNumber, PatternsOfTheSuite) {
  const FormatCase cases[] = {
      // thousands separators, and the carry of a rounded half
      {"#,###", 999.5, "1,000"},
      {"#,###", 12, "   12"},
      {"#,###", -5, "   -5"},
      {"#,###", 1234, "1,234"},
      {"#,###", 12345, "%12,345"},
      {"#,###", 1234567, "%1,234,567"},
      {"#,###", 0, "    0"},
      {"#,###", -999, " -999"},
      {"#,###", -1000, "%-1,000"},
      {"##,###", 32767, "32,767"},
      {"##,###", -32768, "%-32,768"},
      {"##,###", 100000, "%100,000"},
      // halves away from zero, whole-number patterns
      {"##", 2.5, " 3"},
      {"##", 3.5, " 4"},
      {"##", -2.5, "-3"},
      {"##", 0.4, " 0"},
      {"##", 0.5, " 1"},
      {"##", -0.4, " 0"},
      {"##", 99, "99"},
      {"##", 100, "%100"},
      {"##", 99.5, "%100"},
      {"##", -10, "%-10"},
      {"####", 1234, "1234"},
      {"####", 12345, "%12345"},
      // decimal places, the 0 before the point when there is room
      {"###.##", 2.5, "  2.50"},
      {"###.##", 0.5, "  0.50"},
      {"###.##", -0.5, " -0.50"},
      {"###.##", 0.005, "  0.01"},
      {"###.##", 0.125, "  0.13"},
      {"###.##", 2.675, "  2.68"},
      {"###.##", 999.995, "%1000.00"},
      {"###.##", 123.456, "123.46"},
      {"#.##", -0.5, "-.50"},
      {".##", 0.25, ".25"},
      // literal characters around the field stay in place
      {"#,###%", 45, "   45%"},
      {"#,###g", 1500, "1,500g"},
      {"  ###%", 40, "   40%"},
      {"  ###%", 1000, "  %1000%"},
      {"##,###mg", 2400, " 2,400mg"},
      {"#,###mg", 35, "   35mg"},
      {"##. ", 3, " 3. "},
      {"##. ", 12.6, "13. "},
      {"## ", 7, " 7 "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mw::formatNumber(c.pattern, c.value), c.text) << '"' << c.pattern << "\" with " << c.value;
}

TEST(FormatNumber, PatternWithoutDigitPositionsIsIllegal) {
  EXPECT_EQ(errorOf([] { mw::formatNumber("mg", 1); }), mw::err::IllegalCall);
}

// A number that is not negative has a blank where the minus sign would stand.
TEST(NumberText, WholeNumbers) {
  EXPECT_EQ(mw::numberText(7LL), " 7");
  EXPECT_EQ(mw::numberText(-3LL), "-3");
  EXPECT_EQ(mw::numberText(0LL), " 0");
  // The smallest long long has no positive counterpart, so negating it to get the digits would
  // overflow.
  EXPECT_EQ(mw::numberText(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

struct RealCase {
  double value;
  int significant;
  const char* text;
};

// The number of significant digits also picks the exponent letter, E at 7 and D at 16. At 7 digits
// 1234567 is still written out, but 12345678 has one digit too many and becomes 1.234568E+07. On
// the small side 1e-7 fits in seven decimals, while 1.5e-8 would need nine and takes an exponent.
TEST(NumberText, Reals) {
  const RealCase cases[] = {
      {0.5, 16, " .5"},
      {-0.5, 16, "-.5"},
      {-3, 16, "-3"},
      {120, 16, " 120"},
      {1.5, 16, " 1.5"},
      {0, 16, " 0"},
      {-0.0, 16, " 0"},
      {0.001, 16, " .001"},
      {0.1 + 0.2, 16, " .3"},
      {1.0 / 3, 16, " .3333333333333333"},
      {1.0 / 3, 7, " .3333333"},
      {2.0 / 3, 7, " .6666667"},
      {mw::toSingle(0.1), 7, " .1"},
      {1234567, 7, " 1234567"},
      {12345678, 7, " 1.234568E+07"},
      {1e15, 16, " 1000000000000000"},
      {1e16, 16, " 1D+16"},
      {-2.5e-20, 16, "-2.5D-20"},
      {1e-7, 7, " .0000001"},
      {1.5e-8, 7, " 1.5E-08"},
      {32767, 7, " 32767"},
      {12.25, 7, " 12.25"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mw::numberText(c.value, c.significant), c.text) << c.value << " at " << c.significant << " digits";
}

struct ReadCase {
  const char* text;
  double value;
};

// Blanks, tabs and line ends are skipped even between digits, so "1 E 2" reads as 100. Reading
// stops at the first character that cannot continue the number: "1.2.3" gives 1.2 and "12,5" gives
// 12. An exponent without digits is dropped, so "3E-" is 3, and text with no number at its start
// is 0.
TEST(TextToNumber, ReadingRule) {
  const ReadCase cases[] = {
      {"  12abc", 12}, {"", 0},        {".5", 0.5},   {" 1 . 5", 1.5},  {"2 0", 20},    {" 1.5    ", 1.5},
      {"        ", 0}, {"a12", 0},     {"-3", -3},    {"- 3", -3},      {"+4", 4},      {"\t7\r\n", 7},
      {"1\n2", 12},    {"1.2.3", 1.2}, {"5.", 5},     {"-", 0},         {".", 0},       {"E5", 0},
      {"1E3", 1000},   {"1e3", 1000},  {"1D3", 1000}, {"1d-2", 0.01},   {"2.5E+1", 25}, {"3E", 3},
      {"3E-", 3},      {"1 E 2", 100}, {"12,5", 12},  {"120,0,0", 120}, {".1% ", 0.1},  {" %  ", 0},
      {"1E-400", 0},   {"007", 7},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(mw::textToNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToNumber, TooLargeIsOverflow) {
  EXPECT_EQ(errorOf([] { mw::textToNumber("1E400"); }), mw::err::Overflow);
  EXPECT_EQ(errorOf([] { mw::textToNumber("1" + std::string(400, '0')); }), mw::err::Overflow);
  // The leading zeros lower the value only to 1E397, still far beyond the largest double.
  EXPECT_EQ(errorOf([] { mw::textToNumber("0.001E400"); }), mw::err::Overflow);
}

// A number too small to hold is 0 whether its exponent or its digits make
// it so; leading zeros never make one large.
TEST(TextToNumber, TooSmallIsZero) {
  const std::string zeros(500, '0');
  EXPECT_EQ(mw::textToNumber(zeros + "." + zeros + "1262694873395459908"), 0);
  EXPECT_EQ(mw::textToNumber("-0." + zeros + "1"), 0);
  // The digits alone would overflow, but with the exponent the value is 1E-400, so the two must be
  // weighed together.
  EXPECT_EQ(mw::textToNumber("1" + zeros + "E-900"), 0);
  EXPECT_DOUBLE_EQ(mw::textToNumber(zeros + "1.5"), 1.5);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, double> cases[] = {
      {2.5, 2}, {3.5, 4}, {0.5, 0},   {1.5, 2},         {-2.5, -2}, {-3.5, -4},
      {2.4, 2}, {2.6, 3}, {-2.6, -3}, {32766.5, 32766}, {0, 0},
  };
  for (auto [value, rounded] : cases) EXPECT_EQ(mw::roundHalfEven(value), rounded) << value;
}

// The value is rounded first and checked against the limits afterwards: 32767.4 becomes 32767 and
// fits, 32767.5 becomes 32768 and does not.
TEST(Rounding, SixteenBitLimits) {
  EXPECT_EQ(mw::toInt16(32767.4), 32767);
  EXPECT_EQ(mw::toInt16(-32768.5), -32768);  // the half goes to the even -32768
  EXPECT_EQ(mw::toInt16(2.5), 2);
  EXPECT_EQ(errorOf([] { mw::toInt16(32767.5); }), mw::err::Overflow);
  EXPECT_EQ(errorOf([] { mw::toInt16(-32769); }), mw::err::Overflow);
  // NaN compares false with both limits, so a check for too small or too large alone would let it
  // through.
  EXPECT_EQ(errorOf([] { mw::toInt16(std::nan("")); }), mw::err::Overflow);
  EXPECT_EQ(mw::toInt32(70000.5), 70000);
  EXPECT_EQ(errorOf([] { mw::toInt32(2147483647.5); }), mw::err::Overflow);
  EXPECT_EQ(errorOf([] { mw::toInt32(-3e9); }), mw::err::Overflow);
}

TEST(Rounding, SixteenBitSums) {
  EXPECT_EQ(mw::addInt16(32000, 767), 32767);
  EXPECT_EQ(mw::addInt16(-32000, -768), -32768);
  EXPECT_EQ(errorOf([] { mw::addInt16(32000, 768); }), mw::err::Overflow);
  EXPECT_EQ(errorOf([] { mw::addInt16(-32000, -769); }), mw::err::Overflow);
}

// The two tests are independent: "0.00" is plain without a digit other than 0, and "1.2.3" has
// such digits without being plain. A sign, a blank or an exponent makes the text not plain.
TEST(PlainDecimal, DigitsWithAtMostOnePointAndOneDigit) {
  struct Case {
    const char* text;
    bool plain, nonZero;
  };
  const Case cases[] = {{"12", true, true},     {"0.5", true, true},   {".5", true, true},  {"5.", true, true},
                        {"0", true, false},     {"0.00", true, false}, {"", false, false},  {".", false, false},
                        {"1.2.3", false, true}, {"-1", false, true},   {" 1", false, true}, {"1e3", false, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(mw::isPlainDecimal(c.text), c.plain) << '"' << c.text << '"';
    EXPECT_EQ(mw::hasNonZeroDigit(c.text), c.nonZero) << '"' << c.text << '"';
  }
}

}  // namespace
