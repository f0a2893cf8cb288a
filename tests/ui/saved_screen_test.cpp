/*
 * Checks that mw::SavedScreen keeps a rectangle of cells and can return it in two ways: restore()
 * also brings back the cursor and colours, while putBack() leaves those as they are. Each test
 * overwrites the page after saving and compares it with a copy.
 */
#include "ui/saved_screen.h"

#include <gtest/gtest.h>

namespace {

void fill(mw::Screen& s, char ch, std::uint8_t attr) {
  for (auto& cell : s.page(0)) cell = mw::Cell{static_cast<std::uint8_t>(ch), attr};
}

TEST(SavedScreen, RestorePutsBackTheRectangleTheCursorAndTheColours) {
  mw::Screen s;
  fill(s, 'a', 0x17);
  s.writeAt(10, 10, "XYZ", 14, 4);
  s.moveCursor(3, 7);
  s.setColours(15, 2);
  const auto before = s.page(0);
  // The arguments are top, left, bottom and right, all inclusive. The save comes after the cursor
  // and colours are set, since it records them too.
  const mw::SavedScreen under(s, 9, 9, 12, 20);
  fill(s, '#', 0x70);
  s.setPrintWindow(15, 20);  // the cells come back whatever the window
  s.setPrintWindow(1, 24);
  s.moveCursor(11, 11);
  s.setColours(0, 7);
  under.restore(s);
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) {
      const bool inside = r >= 9 && r <= 12 && c >= 9 && c <= 20;
      ASSERT_EQ(s.cell(r, c), inside ? before[(r - 1) * 80 + (c - 1)] : (mw::Cell{'#', 0x70})) << r << "," << c;
    }
  EXPECT_EQ(s.row(), 3);
  EXPECT_EQ(s.col(), 7);
  EXPECT_EQ(s.fg(), 15);
  EXPECT_EQ(s.bg(), 2);
}

TEST(SavedScreen, PutBackLeavesTheCursorAndColoursAndSavesNest) {
  mw::Screen s;
  fill(s, '1', 0x17);
  const auto first = s.page(0);
  const mw::SavedScreen outer(s);
  fill(s, '2', 0x27);
  const auto second = s.page(0);
  const mw::SavedScreen inner(s, 0, 0, 99, 99);  // cut to the screen
  fill(s, '3', 0x37);
  s.moveCursor(20, 5);
  s.setColours(7, 4);
  // Saves are undone innermost first: inner brings back the page of 2s, then outer the page of 1s
  // beneath it.
  inner.putBack(s);
  EXPECT_TRUE(s.page(0) == second);
  EXPECT_EQ(s.row(), 20);
  EXPECT_EQ(s.fg(), 7);
  EXPECT_EQ(s.bg(), 4);
  outer.putBack(s);
  EXPECT_TRUE(s.page(0) == first);
}

}  // namespace
