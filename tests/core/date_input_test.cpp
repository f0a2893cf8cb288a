/*
 * Drives the date field with scripted keys and checks both the date it returns and what it leaves
 * on the screen. A script that ends in a full date or Esc makes the call return, so the table
 * tests compare the result and then look for unread keys. A script that stops short makes the
 * field wait for a key that isn't there; the console then throws ScriptExhausted, and the screen
 * can be read in mid-entry. The eight cells of the date start three columns right of the column
 * passed in, so 34 puts them at 37 to 44.
 */
#include "ui/date_input.h"

#include <gtest/gtest.h>

#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
namespace key = mw::key;

struct DateCase {
  const char* name;
  // One element is one key press, so named keys such as key::Down can stand among plain
  // characters.
  std::vector<std::string> keys;
  const char* expected;  // the date text, or "" when the user left
};

// Each key script ends with a date the field takes, so a restart shows as
// the later date being returned.
const DateCase Cases[] = {
    {"six digits", {"0", "5", "1", "4", "9", "3"}, "05/14/93"},
    {"enter ends month and day", {"5", "\r", "7", "\r", "9", "4"}, "05/07/94"},
    {"thirty days has April, but 31 is taken", {"0", "4", "3", "1", "9", "5"}, "04/31/95"},
    {"February 29 in any year", {"0", "2", "2", "9", "9", "5"}, "02/29/95"},
    {"years after 1997 are taken", {"1", "2", "2", "5", "2", "4"}, "12/25/24"},
    {"year 00", {"0", "1", "0", "1", "0", "0"}, "01/01/00"},
    {"month 13 restarts", {"1", "3", "0", "1", "0", "1", "9", "0"}, "01/01/90"},
    {"month 00 restarts", {"0", "0", "0", "1", "0", "1", "9", "0"}, "01/01/90"},
    {"day 32 restarts", {"0", "1", "3", "2", "0", "1", "0", "1", "9", "0"}, "01/01/90"},
    {"day 00 restarts", {"0", "1", "0", "0", "0", "1", "0", "1", "9", "0"}, "01/01/90"},
    {"February 30 restarts", {"0", "2", "3", "0", "0", "3", "0", "1", "9", "0"}, "03/01/90"},
    {"February 31 restarts", {"0", "2", "3", "1", "0", "3", "0", "1", "9", "0"}, "03/01/90"},
    {"backspace as first month key is ignored", {"\b", "0", "6", "0", "1", "9", "1"}, "06/01/91"},
    {"backspace as second month key restarts", {"1", "\b", "0", "6", "0", "1", "9", "1"}, "06/01/91"},
    {"backspace as first day key restarts", {"1", "1", "\b", "0", "6", "0", "1", "9", "1"}, "06/01/91"},
    {"backspace as second day key restarts", {"1", "1", "2", "\b", "0", "6", "0", "1", "9", "1"}, "06/01/91"},
    {"backspace as first year key restarts", {"1", "1", "2", "2", "\b", "0", "6", "0", "1", "9", "1"}, "06/01/91"},
    {"backspace as second year key restarts",
     {"1", "1", "2", "2", "9", "\b", "0", "6", "0", "1", "9", "1"},
     "06/01/91"},
    {"enter as first day and year key is ignored", {"0", "3", "\r", "0", "4", "\r", "9", "2"}, "03/04/92"},
    {"enter after one year key asks for the year again", {"0", "3", "0", "4", "1", "\r", "9", "2"}, "03/04/92"},
    {"enter as first month key is ignored", {"\r", "0", "3", "0", "4", "9", "2"}, "03/04/92"},
    {"blank, punctuation and tab are ignored",
     {" ", "/", "1", "/", "\t", "2", "-", "0", ".", "1", " ", "9", "9"},
     "12/01/99"},
    {"extended keys are ignored everywhere",
     {key::Down, "0", key::F5, "3", key::Up, "0", key::Ins, "4", key::PgDn, "9", key::Left, "2"},
     "03/04/92"},
    {"esc as first month key", {"\x1b"}, ""},
    {"esc as second month key", {"1", "\x1b"}, ""},
    {"esc as first day key", {"1", "2", "\x1b"}, ""},
    {"esc as second day key", {"1", "2", "2", "\x1b"}, ""},
    {"esc as first year key", {"1", "2", "2", "5", "\x1b"}, ""},
    {"esc as second year key", {"1", "2", "2", "5", "9", "\x1b"}, ""},
};

TEST(DateInput, KeysGiveTheDateTextOrLeave) {
  for (const DateCase& c : Cases) {
    SCOPED_TRACE(c.name);
    HeadlessConsole con;
    for (const auto& k : c.keys) con.press(k);
    const std::optional<mw::DateParts> got = mw::DateInput(con, 14, 34);
    // Catches a field that returns too early: had month 13 been taken, the date would be complete
    // after six of the eight keys and two would be left over.
    EXPECT_EQ(con.keysLeft(), 0u);
    if (std::string(c.expected).empty()) {
      EXPECT_FALSE(got.has_value()) << "Esc gives no date";
    } else {
      // ASSERT rather than EXPECT, because the next line dereferences the optional. A failure here
      // ends the whole test, so the cases after it don't run.
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(got->text(), c.expected);
    }
  }
}

TEST(DateInput, FieldShowsTheMaskThenTheAcceptedValues) {
  HeadlessConsole con;
  // Set before the call so that the background check below can tell the field draws in the
  // console's current colours.
  con.screen().setColours(7, 1);
  con.type("05");
  EXPECT_THROW(mw::DateInput(con, 14, 34), mw::ScriptExhausted);
  // The month is written back by value, right-aligned, and the day waits.
  EXPECT_EQ(con.text(14, 37, 8), " 5/  /  ");
  EXPECT_EQ(con.screen().row(), 14);
  // Column 40 is the first day cell: 37 for the date, plus two month digits and a slash.
  EXPECT_EQ(con.screen().col(), 40);
  EXPECT_EQ(con.screen().cell(14, 37).bg(), 1);

  HeadlessConsole full;
  full.type("051493");
  // Six digits complete the date and the call returns. The screen keeps the month as " 5", while
  // text() in the table above gives "05" for the same keys.
  mw::DateInput(full, 14, 34);
  EXPECT_EQ(full.text(14, 37, 8), " 5/14/93");
  // Columns 36 and 45 lie just outside the eight date cells; blanks there show that nothing
  // spilled over.
  EXPECT_EQ(full.text(14, 36, 1), " ");
  EXPECT_EQ(full.text(14, 45, 1), " ");
}

TEST(DateInput, FailedCheckShowsTheEmptyMaskAgain) {
  HeadlessConsole con;
  // Month 02 is taken and day 31 refused, which clears both. With 31 passed in, the mask starts at
  // column 34, and the cursor is back on its first cell.
  con.type("0231");
  EXPECT_THROW(mw::DateInput(con, 14, 31), mw::ScriptExhausted);
  EXPECT_EQ(con.text(14, 34, 8), "  /  /  ");
  EXPECT_EQ(con.screen().col(), 34);
}

TEST(DateInput, FirstYearKeyStaysAfterEnterUntilOverwritten) {
  HeadlessConsole con;
  // Month 03, day 04, then a lone 1 for the year. Enter puts the cursor back on column 43, the
  // cell that still shows the 1, so the next digit replaces it.
  con.type("03041\r");
  EXPECT_THROW(mw::DateInput(con, 14, 34), mw::ScriptExhausted);
  EXPECT_EQ(con.text(14, 37, 8), " 3/ 4/1 ");
  EXPECT_EQ(con.screen().col(), 43);
}

TEST(DateInput, ADefaultDateIsTakenByEnterAsTheVeryFirstKeyOnly) {
  struct Case {
    std::vector<std::string> keys;
    const char* expected;
  };
  // In the third and fourth scripts the entry is thrown away first, by a backspace or by month 13,
  // and the Enter that follows counts as a first key again.
  const Case cases[] = {
      {{"\r"}, "11/22/26"},
      // Once a date is typed Enter keeps its meaning there.
      {{"5", "\r", "7", "\r", "9", "4"}, "05/07/94"},
      {{"1", "\b", "\r"}, "11/22/26"},  // a restart offers the default again
      {{"1", "3", "\r"}, "11/22/26"},
      {{"\x1b"}, ""},
  };
  for (const Case& c : cases) {
    HeadlessConsole con;
    for (const auto& k : c.keys) con.press(k);
    const std::optional<mw::DateParts> got = mw::DateInput(con, 14, 34, "11/22/26");
    EXPECT_EQ(con.keysLeft(), 0u) << c.expected;
    // No date is turned into empty text, so one comparison covers the Esc case as well.
    EXPECT_EQ(got ? got->text() : "", std::string(c.expected));
    if (std::string(c.expected) == "11/22/26") {
      // A default that was taken must also be on the screen, not just in the result.
      EXPECT_EQ(con.text(14, 37, 8), "11/22/26");
    }
  }
}

}  // namespace
