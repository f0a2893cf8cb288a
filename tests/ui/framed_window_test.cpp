/*
 * Checks the fixed window that mw::FramedWindow draws on rows 5 to 22, columns 8 to 72. One
 * parameterized test runs for modes 1 and 2, which differ in the bottom border alone, and a
 * separate test expects an error for mode 3.
 */
#include "ui/framed_window.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "terminal/headless_console.h"

namespace {

// Byte 205 is the double horizontal line of code page 437.
std::string rule(int n) { return std::string(static_cast<std::size_t>(n), static_cast<char>(205)); }

struct Case {
  int mode;
  std::string bottom;  // row 22, columns 8 to 72
};

class FramedWindowModes : public ::testing::TestWithParam<Case> {};

TEST_P(FramedWindowModes, DrawsTheWindowShadowAndBottomBorder) {
  mw::HeadlessConsole con;
  // Dots in 0x32 differ from the window's 0x17 and the shadow's 0, so a cell drawn by mistake
  // shows up.
  con.screen().page(0).fill(mw::Cell{'.', 0x32});
  mw::FramedWindow(con, GetParam().mode);
  const mw::Screen& s = con.screen();

  EXPECT_EQ(s.text(5, 8, 65), "\xC9" + rule(63) + "\xBB");
  EXPECT_EQ(s.text(22, 8, 65), GetParam().bottom);
  for (int r = 6; r <= 21; ++r) EXPECT_EQ(s.text(r, 8, 65), "\xBA" + std::string(63, ' ') + "\xBA") << r;
  // The shadow: column 7 of rows 6 to 23 and row 23 up to column 71, black on black.
  for (int r = 6; r <= 23; ++r) {
    EXPECT_EQ(s.cell(r, 7).ch, ' ');
    EXPECT_EQ(s.cell(r, 7).attr, 0) << r;
  }
  for (int c = 7; c <= 71; ++c) EXPECT_EQ(s.cell(23, c).attr, 0) << c;
  for (int r = 5; r <= 22; ++r)
    for (int c = 8; c <= 72; ++c) ASSERT_EQ(s.cell(r, c).attr, 0x17) << r << "," << c;
  // Outside: untouched.
  EXPECT_EQ(s.cell(5, 7).ch, '.');
  EXPECT_EQ(s.cell(4, 8).ch, '.');
  EXPECT_EQ(s.cell(6, 73).ch, '.');
  EXPECT_EQ(s.cell(23, 72).ch, '.');
  EXPECT_EQ(s.cell(24, 7).ch, '.');
  EXPECT_EQ(s.fg(), 7);
  EXPECT_EQ(s.bg(), 1);
}

// Both bottoms must fill the 63 columns between the corners: 48 rules, 13 characters of hint and 2
// rules make 63.
INSTANTIATE_TEST_SUITE_P(Modes, FramedWindowModes,
                         ::testing::Values(Case{1, "\xC8" + rule(63) + "\xBC"},
                                           // The hint stands at columns 57 to 69, two rules before the corner.
                                           Case{2, "\xC8" + rule(48) + " Esc to exit " + rule(2) + "\xBC"}));

TEST(FramedWindow, UnknownModeIsIllegalCall) {
  mw::HeadlessConsole con;
  // FAIL stands inside the try so that a call that returns normally fails the test instead of
  // passing unnoticed.
  try {
    mw::FramedWindow(con, 3);
    FAIL() << "no error";
  } catch (const mw::Error& e) {
    EXPECT_EQ(e.number(), 5);
  }
}

}  // namespace
