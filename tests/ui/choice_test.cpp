#include "ui/choice.h"

#include <gtest/gtest.h>

#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

namespace key = mw::key;

TEST(YesNo, OnlyYAndNInEitherCaseAnswer) {
  struct Case {
    std::string answer;
    bool yes;
  };
  for (const Case& c : {Case{"Y", true}, Case{"y", true}, Case{"N", false}, Case{"n", false}}) {
    mw::HeadlessConsole con;
    // Enter, Esc, extended keys (Ins is code 0 then "R") and other letters are ignored.
    con.press(key::Enter).press(key::Esc).press(key::Ins).press(key::F1).type("x ?1").press(c.answer).type("z");
    EXPECT_EQ(mw::YesNo(con), c.yes) << c.answer;
    EXPECT_EQ(con.keysLeft(), 1u) << "read past the answer";
  }
}

TEST(WaitForChoice, ComparesTheWholeKeyText) {
  mw::HeadlessConsole con;
  // "S" is accepted; the Del key ends in code 83 too but is a different key text.
  con.press(key::Del).type("s").type("S");
  EXPECT_EQ(mw::WaitForChoice(con, {"S", key::Esc}), "S");
  EXPECT_EQ(con.keysLeft(), 0u);
  con.press(key::Esc);
  EXPECT_EQ(mw::WaitForChoice(con, {"S", key::Esc}), key::Esc);
}

}  // namespace
