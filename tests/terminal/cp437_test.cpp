/*
 * Checks the table between the 256 codes of code page 437 and Unicode from both sides: the glyph
 * drawn for a code, and the code found for a typed character. Samples pin single glyphs, and
 * sweeps then hold that glyphs other than blanks are distinct and that characters lead back to
 * their codes. The last tests cover characters that have no code or share one with a look-alike.
 */
#include "terminal/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct GlyphCase {
  int code;
  const char* utf8;
};

TEST(Cp437, GlyphsOfTheCodesTheScreensDrawWith) {
  const GlyphCase cases[] = {
      {0, " "},   {1, "☺"},   {3, "♥"},   {7, "•"},   {8, "◘"},   {9, "○"},   {10, "◙"},  {12, "♀"},
      {13, "♪"},  {16, "►"},  {17, "◄"},  {24, "↑"},  {25, "↓"},  {26, "→"},  {27, "←"},  {31, "▼"},
      {32, " "},  {65, "A"},  {126, "~"}, {127, "⌂"}, {128, "Ç"}, {130, "é"}, {154, "Ü"}, {158, "₧"},
      {164, "ñ"}, {171, "½"}, {176, "░"}, {178, "▓"}, {179, "│"}, {186, "║"}, {187, "╗"}, {188, "╝"},
      {191, "┐"}, {192, "└"}, {196, "─"}, {200, "╚"}, {201, "╔"}, {205, "═"}, {206, "╬"}, {217, "┘"},
      {218, "┌"}, {219, "█"}, {223, "▀"}, {224, "α"}, {225, "ß"}, {227, "π"}, {230, "µ"}, {236, "∞"},
      {241, "±"}, {248, "°"}, {250, "·"}, {251, "√"}, {253, "²"}, {254, "■"}, {255, " "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mw::cp437::glyph(static_cast<std::uint8_t>(c.code)), c.utf8) << "code " << c.code;
}

TEST(Cp437, EveryCodeIsOnePrintableGlyphAndOnlyTheBlanksRepeat) {
  std::set<std::string> seen;
  for (int code = 0; code < 256; ++code) {
    std::string g(mw::cp437::glyph(static_cast<std::uint8_t>(code)));
    ASSERT_FALSE(g.empty()) << code;
    // Never a control character: the terminal must draw, not act.
    EXPECT_GE(static_cast<unsigned char>(g[0]), 0x20) << code;
    // DEL lies above 0x20 and needs its own check. The first byte is enough, as longer UTF-8
    // characters start at 0xC2 or higher.
    EXPECT_NE(static_cast<unsigned char>(g[0]), 0x7F) << code;
    bool blank = code == 0 || code == 32 || code == 255;
    EXPECT_EQ(g == " ", blank) << code;
    if (!blank) {
      EXPECT_TRUE(seen.insert(g).second) << "glyph of " << code << " repeats";
    }
  }
}

TEST(Cp437, TypedCharactersFindTheirCodeAgain) {
  // Code 0 is left out because it is drawn as the same blank as code 32.
  for (int code = 1; code < 256; ++code) {
    if (code == 127) continue;  // DEL is a key, never typed as a glyph
    auto back = mw::cp437::fromCodePoint(mw::cp437::codePoint(static_cast<std::uint8_t>(code)));
    ASSERT_TRUE(back.has_value()) << code;
    EXPECT_EQ(*back, code);
  }
}

TEST(Cp437, CharactersWithoutACodeAndControlsGiveNone) {
  // The look-up goes by character and not by number: U+0080 is a control and gives none, although
  // code 128 is Ç.
  for (char32_t cp : {U'\0', U'\x01', U'\t', U'\r', U'\x1b', U'\x7f', U'€', U'ő', U'中', U'\U0001F600', U'\x80'})
    EXPECT_FALSE(mw::cp437::fromCodePoint(cp).has_value()) << static_cast<unsigned>(cp);
}

TEST(Cp437, LookAlikesAndTheNoBreakSpace) {
  // A plain space belongs to code 32, so 255 needs a character of its own to be found again.
  EXPECT_EQ(mw::cp437::fromCodePoint(U'\u00A0'), 255);
  EXPECT_EQ(mw::cp437::fromCodePoint(U'β'), 225);       // Greek beta typed for sharp s
  EXPECT_EQ(mw::cp437::fromCodePoint(U'\u03BC'), 230);  // Greek mu for the micro sign
  EXPECT_EQ(mw::cp437::fromCodePoint(U'é'), 130);
  EXPECT_EQ(mw::cp437::fromCodePoint(U'A'), 65);
}

}  // namespace
