/*
 * Tests line entry in two layers. mw::lineItem turns a finished line into one text item or refuses
 * it, and mw::ReadLine echoes keys, handles Backspace and Enter, and asks again when the line is
 * refused.
 */
#include "ui/read_line.h"

#include <gtest/gtest.h>

#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

namespace key = mw::key;

// An item of nullopt means the line is refused; an empty line is accepted and gives an empty item.
struct ItemCase {
  std::string line;
  std::optional<std::string> item;
};

class LineItems : public ::testing::TestWithParam<ItemCase> {};

TEST_P(LineItems, TakesOneTextItem) { EXPECT_EQ(mw::lineItem(GetParam().line), GetParam().item) << GetParam().line; }

// A comma outside quotes ends the item. With nothing at all behind it the line passes, but even a
// blank there makes a second item: "diet," is taken and "diet , " is refused.
INSTANTIATE_TEST_SUITE_P(Lines, LineItems,
                         ::testing::Values(ItemCase{"diet", "diet"}, ItemCase{"   diet  ", "diet"}, ItemCase{"", ""},
                                           ItemCase{"my diet", "my diet"},
                                           ItemCase{"\"  a, b \"", "  a, b "},  // quotes keep blanks and commas
                                           ItemCase{"  \"ab\"  ", "ab"},
                                           ItemCase{"\"open", "open"},  // an open quote runs to the line end
                                           ItemCase{"ab\"c", "ab\"c"},  // a quote inside an unquoted item is kept
                                           ItemCase{"diet,", "diet"},   // nothing after the comma
                                           ItemCase{"diet , ", std::nullopt}, ItemCase{"diet,x", std::nullopt},
                                           ItemCase{"a,b,c", std::nullopt}, ItemCase{"\"ab\",x", std::nullopt},
                                           ItemCase{"\"ab\"cd", std::nullopt}, ItemCase{"\"ab\" ,", "ab"}));

TEST(ReadLine, EchoesEditsAndEndsOnTheNextRow) {
  mw::HeadlessConsole con;
  con.screen().writeAt(5, 3, "Name: ", 7, 1);
  // Backspace removes the x; Left, Esc and Tab neither echo nor enter the text, so "diet" remains.
  con.type("dx")
      .press(key::Backspace)
      .type("ie")
      .press(key::Left)
      .press(key::Esc)
      .press(key::Tab)
      .type("t")
      .press(key::Enter);
  EXPECT_EQ(mw::ReadLine(con), "diet");
  EXPECT_EQ(con.text(5, 1, 14), "  Name: diet  ");
  EXPECT_EQ(con.screen().row(), 6);
  EXPECT_EQ(con.screen().col(), 1);
}

TEST(ReadLine, RefusedLineSaysRedoFromStartAndReadsAgain) {
  mw::HeadlessConsole con;
  con.screen().moveCursor(10, 1);
  // The same text is refused bare and accepted in quotes. The quotes are echoed on row 12 but are
  // not part of the result.
  con.type("a,b").press(key::Enter).type("\"a,b\"").press(key::Enter);
  EXPECT_EQ(mw::ReadLine(con), "a,b");
  EXPECT_EQ(con.text(10, 1, 3), "a,b");
  EXPECT_EQ(con.text(11, 1, 16), "Redo from start ");
  EXPECT_EQ(con.text(12, 1, 5), "\"a,b\"");
  EXPECT_EQ(con.screen().row(), 13);
}

TEST(ReadLine, KeepsCodePage437BytesAndStopsAtTheRowEnd) {
  mw::HeadlessConsole con;
  // From column 75 five characters fit, in columns 75 to 79. Column 80 stays blank and e to h are
  // dropped.
  con.screen().moveCursor(3, 75);
  con.press("\x81").type("abcdefgh").press(key::Enter);
  EXPECT_EQ(mw::ReadLine(con),
            "\x81"
            "abcd");
  EXPECT_EQ(con.text(3, 75, 6),
            "\x81"
            "abcd ");
  EXPECT_EQ(con.screen().row(), 4);
}

}  // namespace
