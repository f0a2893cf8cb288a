/*
 * Compares the whole screen, cell by cell, with a model of the box that mw::MessageBox should
 * draw. boxCell() gives the expected cell or nothing, and where it gives nothing the cell must
 * equal a copy taken before the call. A second test draws the box twice to show that the first
 * message is wiped.
 */
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <optional>

#include "terminal/headless_console.h"

namespace {

// Fills page 0 with a pattern of characters and colours that no box cell has.
void fillPattern(mw::Screen& s) {
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) {
      auto& cell = s.page(0)[(r - 1) * 80 + (c - 1)];
      cell.ch = static_cast<std::uint8_t>('A' + (r + c) % 26);
      // Gives 0x20 to 0x26: background 2, which neither the box (1) nor its shadow (0) uses.
      cell.attr = static_cast<std::uint8_t>(0x20 + (r * 80 + c) % 7);
    }
}

struct Expect {
  int ch;
  int fg, bg;
};

// What the box puts at (r, c), or nothing when the cell is not the box's.
std::optional<Expect> boxCell(int r, int c) {
  const Expect shadow{' ', 0, 0};
  if (r == 9 && c >= 17 && c <= 66) return Expect{c == 17 ? 218 : c == 66 ? 191 : 196, 7, 1};
  if (r >= 10 && r <= 18) {
    // The shadow lies two columns left of the box and starts one row below its top.
    if (c == 15 || c == 16) return shadow;
    if (c < 17 || c > 66) return std::nullopt;
    if (r == 18) return Expect{c == 17 ? 192 : c == 66 ? 217 : 196, 7, 1};
    return Expect{c == 17 || c == 66 ? 179 : ' ', 7, 1};
  }
  // The box's 50 columns, 17 to 66, moved left by two.
  if (r == 19 && c >= 15 && c <= 64) return shadow;
  return std::nullopt;
}

TEST(MessageBox, DrawsBoxAndShadowAndLeavesEverythingElse) {
  mw::HeadlessConsole con;
  fillPattern(con.screen());
  const mw::Screen::Page before = con.screen().page(0);
  // Odd colours set beforehand show that the box picks its own and leaves 7 on 1 behind.
  con.screen().setColours(4, 3);
  mw::MessageBox(con);

  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) {
      const mw::Cell& got = con.screen().cell(r, c);
      if (auto want = boxCell(r, c)) {
        EXPECT_EQ(got.ch, want->ch) << r << "," << c;
        EXPECT_EQ(got.fg(), want->fg) << r << "," << c;
        EXPECT_EQ(got.bg(), want->bg) << r << "," << c;
      } else {
        EXPECT_EQ(got, before[(r - 1) * 80 + (c - 1)]) << "changed outside the box at " << r << "," << c;
      }
    }
  EXPECT_EQ(con.screen().fg(), 7);
  EXPECT_EQ(con.screen().bg(), 1);
}

TEST(MessageBox, RedrawingClearsThePreviousMessage) {
  mw::HeadlessConsole con;
  mw::MessageBox(con);
  con.screen().writeAt(12, 23, "Would you like to enter another date?");
  mw::MessageBox(con);
  // Columns 18 to 65 are the full inside of the box.
  EXPECT_EQ(con.text(12, 18, 48), std::string(48, ' '));
}

}  // namespace
