/*
 * Feeds scripted keys to mw::LineInput and checks the returned status, the text left in the
 * caller's string, and the field on the screen. The string goes in as the default and comes out as
 * the result. The parameterized cases run a field to its end; the tests below them let the script
 * run out instead, so that ScriptExhausted stops the field midway and its screen can be examined.
 */
#include "ui/line_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

namespace key = mw::key;
using Keys = std::vector<std::string>;

// The column matters to the chart test as well: the conversion chart covers this field, so closing
// the chart has to bring it back.
constexpr int Row = 12, Col = 30;

// One run of the field: the default, the keys pressed, and the text and status expected
// afterwards. An Escaped case expects the default back, not what was typed.
struct Case {
  const char* name;
  std::string deflt;
  int width;
  mw::InputLimit limit;
  Keys keys;
  std::string text;
  mw::InputEnd end;
};

constexpr auto NoLimit = mw::InputLimit::None, Eight = mw::InputLimit::EightCharacters;
constexpr auto Accepted = mw::InputEnd::Accepted, Escaped = mw::InputEnd::Escaped, Up = mw::InputEnd::Up;

class LineInputCases : public ::testing::TestWithParam<Case> {};

TEST_P(LineInputCases, ReturnsTextAndStatus) {
  const Case& c = GetParam();
  mw::HeadlessConsole con;
  for (const auto& k : c.keys) con.press(k);
  con.type("!");  // one key after the script: the field must not read it
  // LineInput changes its argument, so it works on a copy and the shared parameter stays as it
  // was.
  std::string text = c.deflt;
  EXPECT_EQ(mw::LineInput(con, Row, Col, c.width, text, c.limit), c.end);
  EXPECT_EQ(text, c.text);
  EXPECT_EQ(con.keysLeft(), 1u);
  // The field shows the result over its full width in reverse colours.
  std::string shown = c.text;
  // Text may outgrow the field: NoLimitGoesPastEight has width 8 and nine characters, so nine
  // columns are compared. Shorter text is padded, which proves that the rest of the field is
  // blank.
  shown.resize(std::max<std::size_t>(c.width, c.text.size()), ' ');
  EXPECT_EQ(con.text(Row, Col, static_cast<int>(shown.size())), shown);
  EXPECT_EQ(con.screen().cell(Row, Col).attr, 0x71);
  EXPECT_EQ(con.screen().fg(), 1);
  EXPECT_EQ(con.screen().bg(), 7);
}

// Extended keys arrive as code 0 and a second code, and some second codes equal a printable
// character. F1 ends in 59, which is ';', and F5 in 63, which is '?', and here those characters
// act like the keys. Up ends in 'H' and Down in 'P', yet the capitals must stay text. After F5 or
// '?' the first Esc closes the chart, and it takes a second one to leave the field.
INSTANTIATE_TEST_SUITE_P(
    Keys, LineInputCases,
    ::testing::Values(
        Case{"DigitsThenEnter", "", 6, NoLimit, {"1", "5", key::Enter}, "15", Accepted},
        Case{"EnterOnEmptyField", "", 6, NoLimit, {key::Enter}, "", Accepted},
        Case{"EnterKeepsDefault", "2", 6, NoLimit, {key::Enter}, "2", Accepted},
        Case{"TypedReplacesDefault", "2", 6, NoLimit, {"3", key::Enter}, "3", Accepted},
        Case{"EscReturnsDefault", "2", 6, NoLimit, {"3", key::Esc}, "2", Escaped},
        Case{"UpReturnsTyped", "2", 6, NoLimit, {"3", key::Up}, "3", Up},
        Case{"UpAtOnceReturnsDefault", "2", 6, NoLimit, {key::Up}, "2", Up},
        Case{"DownAcceptsLikeEnter", "", 6, NoLimit, {"7", key::Down}, "7", Accepted},
        Case{
            "EightEndsAtEighthCharacter", "", 8, Eight, {"1", "2", "/", "2", "5", "/", "9", "3"}, "12/25/93", Accepted},
        Case{"NoLimitGoesPastEight",
             "",
             8,
             NoLimit,
             {"1", "2", "3", "4", "5", "6", "7", "8", "9", key::Enter},
             "123456789",
             Accepted},
        Case{"CapitalHAndPAreLetters", "", 6, NoLimit, {"H", "P", key::Enter}, "HP", Accepted},
        Case{"BackspaceOnEmptyDoesNothing", "", 6, NoLimit, {key::Backspace, "4", key::Enter}, "4", Accepted},
        Case{"BackspaceRemovesLast", "", 6, NoLimit, {"1", "2", key::Backspace, "3", key::Enter}, "13", Accepted},
        Case{"F1KeepsTypedText", "", 6, NoLimit, {"1", key::F1, "2", key::Enter}, "12", Accepted},
        Case{"SemicolonActsLikeF1", "", 6, NoLimit, {"1", ";", "2", key::Enter}, "12", Accepted},
        Case{"OtherExtendedKeysIgnored",
             "",
             6,
             NoLimit,
             {"1", key::Left, key::Home, key::Del, key::PgUp, key::F8, "2", key::Enter},
             "12",
             Accepted},
        Case{"F5RestartsWithDefault", "2", 6, NoLimit, {"9", key::F5, key::Esc, "4", key::Enter}, "4", Accepted},
        Case{"QuestionMarkRestartsAndForgets", "2", 6, NoLimit, {"9", "?", key::Esc, key::Enter}, "2", Accepted},
        Case{"EscAfterChartGivesDefault", "ab", 6, NoLimit, {"9", "?", key::Esc, "x", key::Esc}, "ab", Escaped},
        Case{"LettersAndBlanks", "", 10, NoLimit, {"c", "h", " ", "a", key::Enter}, "ch a", Accepted}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LineInput, FieldShowsDefaultAndIsBlankedByTheFirstKey) {
  mw::HeadlessConsole con;
  con.screen().writeAt(Row, Col, "XXXXXXXX", 7, 1);
  std::string text = "25";
  EXPECT_THROW(mw::LineInput(con, Row, Col, 6, text), mw::ScriptExhausted);
  // Drawing the default overwrites just its own two columns; the old X characters remain until a
  // key blanks the field.
  EXPECT_EQ(con.text(Row, Col, 8), "25XXXXXX");
  EXPECT_EQ(con.screen().cell(Row, Col).attr, 0x71);

  con.press(key::F1);
  EXPECT_THROW(mw::LineInput(con, Row, Col, 6, text), mw::ScriptExhausted);
  EXPECT_EQ(con.text(Row, Col, 2), "  ") << "F1 blanks the default";
}

TEST(LineInput, BackspaceRedrawsTheShorterText) {
  mw::HeadlessConsole con;
  std::string text;
  // The third column must be wiped too, or the removed 3 would still be seen after "12".
  con.type("123").press(key::Backspace);
  EXPECT_THROW(mw::LineInput(con, Row, Col, 6, text), mw::ScriptExhausted);
  EXPECT_EQ(con.text(Row, Col, 6), "12    ");
}

TEST(LineInput, ChartComesAndGoesOverTheField) {
  mw::HeadlessConsole con;
  con.screen().page(0).fill(mw::Cell{'#', 0x17});
  std::string text = "1";
  con.type("5").press(key::F5);
  // The keys end while the chart is up, so the exception leaves it on the screen for the next
  // check.
  EXPECT_THROW(mw::LineInput(con, Row, Col, 6, text), mw::ScriptExhausted);
  EXPECT_EQ(con.text(9, 20, 39), "1 Tbsp =   .5 oz    =  15ml or 15 grams");

  mw::HeadlessConsole con2;
  con2.screen().page(0).fill(mw::Cell{'#', 0x17});
  con2.type("5").press(key::F5).press(key::Esc);
  EXPECT_THROW(mw::LineInput(con2, Row, Col, 6, text), mw::ScriptExhausted);
  // The chart is gone, the screen around is back, the field restarted with its default.
  EXPECT_EQ(con2.rowText(9), std::string(80, '#'));
  // Read from column 29: a marker, the six columns of the field, a marker. The typed 5 is gone and
  // the default 1 is back.
  EXPECT_EQ(con2.text(Row, Col - 1, 8), "#1     #");
}

}  // namespace
