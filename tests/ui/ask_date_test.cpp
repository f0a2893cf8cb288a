#include "ui/ask_date.h"

#include <gtest/gtest.h>

#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
namespace key = mw::key;

// The keys of the one date prompt, with and without its Enter and today
// dates: what each prompt of the suite offers.
TEST(AskDate, TheKeysOfThePrompt) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    mw::DateKeys dateKeys;
    const char* expected;  // "" when the user left
  };
  const Case cases[] = {
      {"typed", {"0", "5", "1", "4", "9", "3"}, {}, "05/14/93"},
      {"Esc", {key::Esc}, {.enterDate = "11/22/26", .todayDate = "03/07/26"}, ""},
      {"T for today", {"T"}, {.todayDate = "03/07/26"}, "03/07/26"},
      {"t for today", {"t"}, {.todayDate = "03/07/26"}, "03/07/26"},
      {"T without a today date is no key", {"T", "0", "4", "0", "1", "9", "5"}, {}, "04/01/95"},
      {"Enter takes the Enter date", {key::Enter}, {.enterDate = "11/22/26", .todayDate = "03/07/26"}, "11/22/26"},
      {"Enter without one is no key",
       {key::Enter, "0", "4", "0", "1", "9", "5"},
       {.todayDate = "03/07/26"},
       "04/01/95"},
  };
  for (const Case& c : cases) {
    HeadlessConsole con;
    for (const std::string& k : c.keys) con.press(k);
    const std::optional<std::string> got = mw::AskDate(con, {12, 31, "Caption"}, {16, 34, "Hint"}, c.dateKeys);
    EXPECT_EQ(got.value_or(""), c.expected) << c.what;
    EXPECT_EQ(con.keysLeft(), 0u) << c.what;
  }
}

// The caption and the hint at their places in the box's colours, the today
// row only with a today date, the field where the keys put it.
TEST(AskDate, TextsStandWhereTheScreenPutsThem) {
  HeadlessConsole today;
  today.press(key::Esc);
  mw::AskDate(today, {12, 29, "The weight of which date?"}, {16, 25, "Enter for today, or ESC to exit."},
              {.enterDate = "03/07/26", .todayDate = "03/07/26"});
  EXPECT_EQ(today.text(12, 29, 25), "The weight of which date?");
  EXPECT_EQ(today.text(16, 25, 32), "Enter for today, or ESC to exit.");
  EXPECT_EQ(today.text(17, 30, 21), "T for today, 03/07/26");
  EXPECT_EQ(today.text(14, 37, 8), "  /  /  ");
  EXPECT_EQ(today.screen().cell(12, 29).attr, 0x17);
  EXPECT_EQ(today.screen().cell(17, 30).attr, 0x17);

  HeadlessConsole plain;
  plain.type("051493");
  EXPECT_EQ(mw::AskDate(plain, {12, 29, "Enter Date to View : "}, {18, 53, " ESC to exit "}, {.column = 31}),
            "05/14/93");
  EXPECT_EQ(plain.text(18, 53, 13), " ESC to exit ");
  EXPECT_EQ(plain.text(14, 34, 8), " 5/14/93");  // the month as the field shows it
  EXPECT_EQ(plain.text(17, 19, 46), std::string(46, ' ')) << "no today row";
}

}  // namespace
