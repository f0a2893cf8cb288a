#include "ui/line_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

namespace key = mw::key;
using Keys = std::vector<std::string>;

constexpr int Row = 12, Col = 30;

struct Case {
  const char* name;
  std::string deflt;
  int width;
  std::string limit;
  Keys keys;
  std::string text;
  std::string status;
};

class LineInputCases : public ::testing::TestWithParam<Case> {};

TEST_P(LineInputCases, ReturnsTextAndStatus) {
  const Case& c = GetParam();
  mw::HeadlessConsole con;
  for (const auto& k : c.keys) con.press(k);
  con.type("!");  // one key after the script: the field must not read it
  std::string text = c.deflt, status = c.limit;
  mw::LineInput(con, Row, Col, c.width, text, status);
  EXPECT_EQ(text, c.text);
  EXPECT_EQ(status, c.status);
  EXPECT_EQ(con.keysLeft(), 1u);
  // The field shows the result over its full width in reverse colours.
  std::string shown = c.text;
  shown.resize(std::max<std::size_t>(c.width, c.text.size()), ' ');
  EXPECT_EQ(con.text(Row, Col, static_cast<int>(shown.size())), shown);
  EXPECT_EQ(con.screen().cell(Row, Col).attr, 0x71);
  EXPECT_EQ(con.screen().fg(), 1);
  EXPECT_EQ(con.screen().bg(), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LineInputCases,
    ::testing::Values(
        Case{"DigitsThenEnter", "", 6, "", {"1", "5", key::Enter}, "15", ""},
        Case{"EnterOnEmptyField", "", 6, "", {key::Enter}, "", ""},
        Case{"EnterKeepsDefault", "2", 6, "", {key::Enter}, "2", ""},
        Case{"TypedReplacesDefault", "2", 6, "", {"3", key::Enter}, "3", ""},
        Case{"EscReturnsDefault", "2", 6, "", {"3", key::Esc}, "2", "ESC"},
        Case{"UpReturnsTyped", "2", 6, "", {"3", key::Up}, "3", "UP"},
        Case{"UpAtOnceReturnsDefault", "2", 6, "", {key::Up}, "2", "UP"},
        Case{"DownAcceptsLikeEnter", "", 6, "", {"7", key::Down}, "7", ""},
        Case{"EightEndsAtEighthCharacter", "", 8, "eight", {"1", "2", "/", "2", "5", "/", "9", "3"}, "12/25/93", ""},
        Case{"NoLimitGoesPastEight",
             "",
             8,
             "",
             {"1", "2", "3", "4", "5", "6", "7", "8", "9", key::Enter},
             "123456789",
             ""},
        Case{"CapitalHAndPAreLetters", "", 6, "", {"H", "P", key::Enter}, "HP", ""},
        Case{"BackspaceOnEmptyDoesNothing", "", 6, "", {key::Backspace, "4", key::Enter}, "4", ""},
        Case{"BackspaceRemovesLast", "", 6, "", {"1", "2", key::Backspace, "3", key::Enter}, "13", ""},
        Case{"F1KeepsTypedText", "", 6, "", {"1", key::F1, "2", key::Enter}, "12", ""},
        Case{"SemicolonActsLikeF1", "", 6, "", {"1", ";", "2", key::Enter}, "12", ""},
        Case{"OtherExtendedKeysIgnored",
             "",
             6,
             "",
             {"1", key::Left, key::Home, key::Del, key::PgUp, key::F8, "2", key::Enter},
             "12",
             ""},
        Case{"F5RestartsWithDefault", "2", 6, "", {"9", key::F5, key::Esc, "4", key::Enter}, "4", ""},
        Case{"QuestionMarkRestartsAndForgets", "2", 6, "", {"9", "?", key::Esc, key::Enter}, "2", ""},
        Case{"EscAfterChartGivesDefault", "ab", 6, "", {"9", "?", key::Esc, "x", key::Esc}, "ab", "ESC"},
        Case{"LettersAndBlanks", "", 10, "", {"c", "h", " ", "a", key::Enter}, "ch a", ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LineInput, FieldShowsDefaultAndIsBlankedByTheFirstKey) {
  mw::HeadlessConsole con;
  con.screen().writeAt(Row, Col, "XXXXXXXX", 7, 1);
  std::string text = "25", status;
  EXPECT_THROW(mw::LineInput(con, Row, Col, 6, text, status), mw::ScriptExhausted);
  EXPECT_EQ(con.text(Row, Col, 8), "25XXXXXX");
  EXPECT_EQ(con.screen().cell(Row, Col).attr, 0x71);

  con.press(key::F1);
  EXPECT_THROW(mw::LineInput(con, Row, Col, 6, text, status), mw::ScriptExhausted);
  EXPECT_EQ(con.text(Row, Col, 2), "  ") << "F1 blanks the default";
}

TEST(LineInput, BackspaceRedrawsTheShorterText) {
  mw::HeadlessConsole con;
  std::string text, status;
  con.type("123").press(key::Backspace);
  EXPECT_THROW(mw::LineInput(con, Row, Col, 6, text, status), mw::ScriptExhausted);
  EXPECT_EQ(con.text(Row, Col, 6), "12    ");
}

TEST(LineInput, ChartComesAndGoesOverTheField) {
  mw::HeadlessConsole con;
  con.screen().page(0).fill(mw::Cell{'#', 0x17});
  std::string text = "1", status;
  con.type("5").press(key::F5);
  EXPECT_THROW(mw::LineInput(con, Row, Col, 6, text, status), mw::ScriptExhausted);
  EXPECT_EQ(con.text(9, 20, 39), "1 Tbsp =   .5 oz    =  15ml or 15 grams");

  mw::HeadlessConsole con2;
  con2.screen().page(0).fill(mw::Cell{'#', 0x17});
  con2.type("5").press(key::F5).press(key::Esc);
  EXPECT_THROW(mw::LineInput(con2, Row, Col, 6, text, status), mw::ScriptExhausted);
  // The chart is gone, the screen around is back, the field restarted with its default.
  EXPECT_EQ(con2.rowText(9), std::string(80, '#'));
  EXPECT_EQ(con2.text(Row, Col - 1, 8), "#1     #");
}

}  // namespace
