// The today key of the date prompts, with the clock set by the test.
#include <gtest/gtest.h>

#include "core/copy_meal_date.h"
#include "core/enter_meal_date.h"
#include "meal_fixture.h"
#include "platform/clock.h"
#include "store/data_set.h"
#include "store/today_date.h"
#include "terminal/keys.h"
#include "ui/date_input.h"

namespace {

using mw::HeadlessConsole;
using mwtest::TempFolder;
namespace key = mw::key;

// Month, day and year are each padded to two digits and the century is dropped, so 2005-01-01 must
// come out as 01/01/05, with zeros in all three parts.
TEST(TodayKey, TheClocksDayAsTheFieldComposesADate) {
  struct Case {
    mw::LocalDay day;
    const char* text;
  };
  const Case cases[] = {{{2026, 3, 7}, "03/07/26"}, {{1999, 12, 31}, "12/31/99"}, {{2005, 1, 1}, "01/01/05"}};
  for (const Case& c : cases) {
    mw::FixedClock fixed(c.day);
    // The clock is declared before its user, so reverse destruction keeps it alive for as long as
    // it is in use.
    mw::UseClock use(fixed);
    EXPECT_EQ(mw::todayDateText(), c.text);
  }
}

TEST(TodayKey, TOrTAsTheVeryFirstKeyTakesTodayAsIfTyped) {
  struct Case {
    std::vector<std::string> keys;
    const char* today;  // what the prompt offers; "" for a prompt without the key
    const char* expected;
  };
  const Case cases[] = {
      {{"T"}, "03/07/26", "03/07/26"},
      {{"t"}, "03/07/26", "03/07/26"},
      // Once a date is begun, T is no digit and is ignored.
      {{"0", "T", "4", "0", "1", "9", "5"}, "03/07/26", "04/01/95"},
      {{"1", "3", "T"}, "03/07/26", "03/07/26"},  // a restart offers it again
      {{"T", "0", "4", "0", "1", "9", "5"}, "", "04/01/95"},
      {{"\x1b"}, "03/07/26", ""},
  };
  for (const Case& c : cases) {
    HeadlessConsole con;
    for (const auto& k : c.keys) con.press(k);
    const std::optional<mw::DateParts> got = mw::DateInput(con, 14, 34, {}, c.today);
    // No key may be left over: in the 04/01/95 cases this shows that the prompt reads past the T
    // instead of ending at it.
    EXPECT_EQ(con.keysLeft(), 0u) << c.expected;
    // Esc gives an empty optional, which is compared here as "".
    EXPECT_EQ(got ? got->text() : "", std::string(c.expected));
    if (got && got->text() == "03/07/26") {
      EXPECT_EQ(con.text(14, 37, 8), "03/07/26");
    }
  }
  // Enter keeps taking the default beside it.
  HeadlessConsole both;
  // With both a default and a today date on offer, Enter must return 11/22/26 and not the clock's
  // date.
  both.press(key::Enter);
  EXPECT_EQ(mw::DateInput(both, 14, 34, "11/22/26", "03/07/26")->text(), "11/22/26");
}

TEST(TodayKey, MealEntrysDatePromptOffersTodayAndWritesDateTmp) {
  TempFolder tf;
  mw::FixedClock fixed({2026, 3, 7});
  mw::UseClock use(fixed);
  HeadlessConsole con;
  // T alone completes the date; no Enter follows it.
  con.type("T");
  EXPECT_EQ(mw::EnterMealDate(con), "03/07/26");
  EXPECT_EQ(con.text(17, 30, 21), "T for today, 03/07/26");
  EXPECT_EQ(con.text(16, 34, 15), "or ESC to exit.");
  EXPECT_EQ(TempFolder::read("date.tmp"), "\"03/07/26\"\r\n");
}

TEST(TodayKey, TheCopyOfADatesMealsTakesTodayAtBothDates) {
  TempFolder tf;
  mw::FixedClock fixed({2026, 3, 7});
  mw::UseClock use(fixed);
  const std::string line = mwtest::caloriesLine("05/14/93", 80, "APPLE").bytes();
  mwtest::writeMeals({mw::MealRecord(line)});
  mw::DataSet dataSet(mwtest::DataSet);
  HeadlessConsole con;
  // Source date by digits, target date by the today key, Y to copy, then N to the sort, so the
  // copy stays at the end of the file.
  con.type("051493").type("t").type("Y").press(key::Enter).type("N");
  mw::CopyMealDate(con, dataSet);
  EXPECT_EQ(con.keysLeft(), 0u);
  mw::MealRecord copied(line);
  copied.set(mw::MealRecord::MealDate, "03/07/26");
  EXPECT_EQ(TempFolder::read(mwtest::MealFileName), line + copied.bytes());

  HeadlessConsole from;
  // Today has a line to list only because the copy above stored one under 03/07/26. The keys then
  // run out, and the exception leaves the screen as it stood for the check.
  from.type("T").type("051493");
  EXPECT_THROW(mw::CopyMealDate(from, dataSet), mw::ScriptExhausted);
  EXPECT_EQ(from.text(3, 72, 8), "03/07/26") << "today's lines are listed to be copied";
  HeadlessConsole prompt;
  // Without any keys the run stops at the first prompt, whose hint can then be read.
  EXPECT_THROW(mw::CopyMealDate(prompt, dataSet), mw::ScriptExhausted);
  EXPECT_EQ(prompt.text(17, 30, 21), "T for today, 03/07/26");
}

}  // namespace
