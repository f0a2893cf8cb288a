// The keyboard and clock services every screen relies on, driven through the
// headless console: reads that never wait, the split of an extended key into
// two characters, pauses cut short by a key that then stays waiting, and the
// screen brought up to date before every wait.
#include "terminal/console.h"

#include <gtest/gtest.h>

#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

namespace key = mw::key;
using mw::HeadlessConsole;

TEST(Console, ReadKeyNeverWaitsAndGivesExtendedKeysWhole) {
  HeadlessConsole con;
  EXPECT_EQ(con.readKey(), "");  // nothing waiting: at once, no ScriptExhausted
  con.press(key::Down).type("a");
  EXPECT_EQ(con.readKey(), std::string({'\0', 'P'}));  // code 0, then scan code 80
  EXPECT_EQ(key::code(key::Down), 80);
  EXPECT_EQ(con.readKey(), "a");
  EXPECT_EQ(con.readKey(), "");
}

TEST(Console, WaitCharSplitsAnExtendedKeyAndItsSecondHalfComesFirst) {
  HeadlessConsole con;
  con.press(key::Ins).type("x").press(key::F5).press(key::Up);
  EXPECT_EQ(con.waitChar(), std::string(1, '\0'));
  EXPECT_EQ(con.waitChar(), "R");  // Ins is code 0 and "R"
  EXPECT_EQ(con.waitChar(), "x");
  EXPECT_EQ(con.waitChar(), std::string(1, '\0'));
  EXPECT_EQ(con.readKey(), std::string(1, static_cast<char>(63)));  // F5's half, before any new key
  EXPECT_EQ(con.waitChar(), std::string(1, '\0'));
  EXPECT_EQ(con.waitKey(), "H");  // Up's half: a plain H, as screens then see it
  EXPECT_EQ(con.keysLeft(), 0u);

  // A pause while the half is waiting ends at once.
  con.press(key::Down);
  con.waitChar();
  con.pause(2);
  EXPECT_TRUE(con.pauses().empty());
  EXPECT_EQ(con.clock(), 0);
  EXPECT_EQ(con.waitChar(), "P");
}

TEST(Console, PauseEndsAtAKeyThatStaysWaiting) {
  HeadlessConsole con;
  con.pause(2);  // nothing pressed: the whole time passes
  EXPECT_EQ(con.clock(), 2);
  con.press(key::Esc);
  con.pause(5);  // Esc cuts it short...
  EXPECT_EQ(con.clock(), 2);
  ASSERT_EQ(con.pauses().size(), 2u);
  EXPECT_EQ(con.pauses()[1], 5);
  EXPECT_EQ(con.readKey(), key::Esc);  // ...and the next read gets it
  EXPECT_EQ(con.readKey(), "");
}

TEST(Console, TheScreenIsShownBeforeEveryWaitButNotForAPlainRead) {
  HeadlessConsole con;
  con.type("ab").press(key::Del);
  con.readKey();
  EXPECT_EQ(con.flushes(), 0);
  con.waitKey();
  EXPECT_EQ(con.flushes(), 1);
  con.pause(1);
  EXPECT_EQ(con.flushes(), 2);
  con.waitChar();  // Del's code 0: a wait, shown first
  EXPECT_EQ(con.flushes(), 3);
  con.waitChar();  // its second half was already read: nothing to wait for
  EXPECT_EQ(con.flushes(), 3);
  EXPECT_THROW(con.waitKey(), mw::ScriptExhausted);
  EXPECT_EQ(con.flushes(), 4);
}

}  // namespace
