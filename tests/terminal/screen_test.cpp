/*
 * Checks a text screen of 25 rows by 80 columns through its cursor, print window, colours and
 * pages. Each test builds its own Screen, often gives the rows distinct letters, performs one
 * operation and reads the cells back, so a row that moved or was wrongly cleared shows by its
 * letter. Order matters: filling the rows widens the print window to the whole screen, so a test
 * about a narrower window sets it afterwards, and a test about the starting window uses a second
 * Screen that was never filled.
 */
#include "terminal/screen.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "support/error_of.h"

namespace {

using mwtest::errorOf;

// Every row of page 0 carries its own letter, so a moved or cleared row shows.
void fillRows(mw::Screen& s) {
  // Leaves the window at rows 1 to 25, the last row's colours current and the cursor's row full.
  // Callers set the window, colours and cursor they need after this call.
  s.resetPrintWindow();
  for (int r = 1; r <= mw::Screen::Rows; ++r) {
    s.setColours(r % 16, r % 8);
    s.moveCursor(r, 1);
    s.write(std::string(80, static_cast<char>('A' + r - 1)));
  }
}

std::string rowOf(char letter) { return std::string(80, letter); }

// Rows below the start stay inside the window here, so no scrolling mixes in. From row 3, 80
// characters end at row 4, column 1, with or without a line end; 81 put one character on row 4 and
// leave the cursor at column 2.
TEST(Screen, LineEndAfterAFullLineAdvancesOneRow) {
  const struct {
    int length;
    bool lineEnd;
    int row, col;
  } cases[] = {
      {80, true, 4, 1},   // the wrap and the line end are one advance
      {80, false, 4, 1},  // the text goes on at column 1 of the next row
      {79, true, 4, 1},  {79, false, 3, 80}, {81, false, 4, 2}, {0, true, 4, 1},
  };
  for (const auto& c : cases) {
    mw::Screen s;
    s.moveCursor(3, 1);
    s.write(std::string(c.length, 'x'));
    if (c.lineEnd) s.lineEnd();
    EXPECT_EQ(s.row(), c.row) << c.length << (c.lineEnd ? " with" : " without") << " line end";
    EXPECT_EQ(s.col(), c.col) << c.length << (c.lineEnd ? " with" : " without") << " line end";
  }
  mw::Screen s;
  s.moveCursor(3, 75);
  s.write("0123456789");
  // Columns 75 to 80 hold six characters, so the other four wrap.
  EXPECT_EQ(s.text(3, 75, 6), "012345");
  EXPECT_EQ(s.text(4, 1, 4), "6789");
}

TEST(Screen, ClearFillsOnlyThePrintWindow) {
  mw::Screen s;
  fillRows(s);
  s.setPrintWindow(7, 23);
  s.setColours(7, 1);
  s.moveCursor(12, 40);
  s.clear();
  EXPECT_EQ(s.row(), 7);
  EXPECT_EQ(s.col(), 1);
  for (int r = 1; r <= 25; ++r) {
    bool inside = r >= 7 && r <= 23;
    std::string expected = inside ? rowOf(' ') : rowOf(static_cast<char>('A' + r - 1));
    EXPECT_EQ(s.rowText(r), expected) << "row " << r;
    // Outside the window the colours must survive too: row 24 keeps 24 % 16 = 8 on 24 % 8 = 0.
    EXPECT_EQ(s.cell(r, 1).fg(), inside ? 7 : r % 16) << "row " << r;
    EXPECT_EQ(s.cell(r, 1).bg(), inside ? 1 : r % 8) << "row " << r;
  }
}

TEST(Screen, ClearWithoutAWindowCoversTheWholeScreen) {
  mw::Screen s;
  fillRows(s);
  s.setColours(0, 0);
  s.clear();
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(s.rowText(r), rowOf(' ')) << "row " << r;
  EXPECT_EQ(s.cell(25, 80).bg(), 0);
  EXPECT_EQ(s.row(), 1);
}

TEST(Screen, PageCopyRestoresCharactersAndColoursExactly) {
  mw::Screen s;
  fillRows(s);
  s.setColours(31, 4);  // blinking, so the blink bit is carried as well
  s.writeAt(10, 10, "blink");
  // A copy by value, so the later drawing on page 0 can't change what the restored page is
  // compared with.
  mw::Screen::Page saved = s.page(0);
  s.moveCursor(5, 33);
  s.copyPage(0, 1);
  EXPECT_EQ(s.row(), 5);
  EXPECT_EQ(s.col(), 33);

  s.setColours(1, 7);
  s.clear();
  s.writeAt(10, 10, "changed");
  s.moveCursor(20, 2);
  EXPECT_NE(s.page(0), saved);

  // The cursor is not part of a page: it stays at 20, 2 and does not return to the 5, 33 it had
  // when the page was copied away.
  s.copyPage(1, 0);
  EXPECT_EQ(s.page(0), saved);
  EXPECT_TRUE(s.cell(10, 10).blink());
  EXPECT_EQ(s.row(), 20);
  EXPECT_EQ(s.col(), 2);
}

TEST(Screen, IllegalCallsAreError5) {
  mw::Screen s;
  s.setPrintWindow(7, 23);
  EXPECT_EQ(errorOf([&] { s.moveCursor(6, 1); }), mw::err::IllegalCall);
  EXPECT_EQ(errorOf([&] { s.moveCursor(24, 1); }), mw::err::IllegalCall);
  EXPECT_EQ(errorOf([&] { s.moveCursor(25, 1); }), 0);  // the bottom row stays reachable
  EXPECT_EQ(errorOf([&] { s.moveCursor(7, 0); }), mw::err::IllegalCall);
  EXPECT_EQ(errorOf([&] { s.moveCursor(7, 81); }), mw::err::IllegalCall);
  EXPECT_EQ(errorOf([&] { s.copyPage(1, 1); }), mw::err::IllegalCall);
  EXPECT_EQ(errorOf([&] { s.copyPage(0, 4); }), mw::err::IllegalCall);
  EXPECT_EQ(errorOf([&] { s.setPrintWindow(0, 5); }), mw::err::IllegalCall);
  EXPECT_EQ(errorOf([&] { s.setPrintWindow(10, 9); }), mw::err::IllegalCall);
  EXPECT_EQ(errorOf([&] { s.setPrintWindow(1, 26); }), mw::err::IllegalCall);
  EXPECT_EQ(errorOf([&] { s.setColours(32, 0); }), mw::err::IllegalCall);
  EXPECT_EQ(errorOf([&] { s.setColours(7, 8); }), mw::err::IllegalCall);
  // Row 1 lies outside the window 7 to 23, so it can be reached only once the window is reset.
  s.resetPrintWindow();
  EXPECT_EQ(errorOf([&] { s.moveCursor(1, 1); }), 0);
}

// A number gets a leading blank when it is not negative and a blank after it: " .5 ", "-3 ", "-3
// ", " 7 ". With the five characters of "1,000", to which 999.5 rounds, that makes the 18 columns
// read.
TEST(Screen, NumbersShowTheirPlainTextAndABlank) {
  mw::Screen s;
  s.moveCursor(2, 1);
  s.writeNumber(0.5);
  s.writeNumber(-3LL);
  s.writeNumber(-3.0);
  s.writeNumber(7LL);
  s.writeFormatted("#,###", 999.5);
  EXPECT_EQ(s.text(2, 1, 18), " .5 -3 -3  7 1,000");
}

TEST(Screen, LineEndOnTheWindowsBottomRowScrollsTheWindowOnly) {
  mw::Screen s;
  fillRows(s);
  s.setPrintWindow(7, 23);
  s.setColours(2, 3);
  s.moveCursor(23, 1);
  s.write("last");
  s.lineEnd();
  EXPECT_EQ(s.row(), 23);
  EXPECT_EQ(s.col(), 1);
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(s.rowText(r), rowOf(static_cast<char>('A' + r - 1)));
  // Each row shows the letter of the row below it: row 7 has H, row 21 has V.
  for (int r = 7; r <= 21; ++r) EXPECT_EQ(s.rowText(r), rowOf(static_cast<char>('A' + r))) << "row " << r;
  EXPECT_EQ(s.rowText(22), "last" + rowOf('W').substr(4));
  EXPECT_EQ(s.rowText(23), rowOf(' '));
  EXPECT_EQ(s.cell(23, 1).bg(), 3);  // the new row takes the current colours
  EXPECT_EQ(s.rowText(24), rowOf('X'));
}

TEST(Screen, FillingTheBottomRowWaitsForMoreBeforeScrolling) {
  mw::Screen s;
  fillRows(s);
  s.setPrintWindow(7, 23);
  s.moveCursor(23, 1);
  s.write(std::string(80, '='));
  EXPECT_EQ(s.rowText(23), rowOf('='));  // a bar drawn to column 80 stays on its row
  EXPECT_EQ(s.rowText(22), rowOf('V'));
  s.write("next");  // the next character scrolls, then goes on at column 1
  EXPECT_EQ(s.rowText(22), rowOf('='));
  EXPECT_EQ(s.text(23, 1, 5), "next ");
  EXPECT_EQ(s.col(), 5);

  // A full bottom row and a line end scroll once, not twice.
  s.moveCursor(23, 1);
  // A second scroll would leave row 22 blank and the bar on row 21.
  s.writeLine(std::string(80, '#'));
  EXPECT_EQ(s.rowText(22), rowOf('#'));
  EXPECT_EQ(s.rowText(23), rowOf(' '));
  EXPECT_EQ(s.row(), 23);

  // The whole screen as window: the bottom-right corner can be drawn.
  mw::Screen full;
  fillRows(full);
  // Filling row 25 left a scroll waiting. Moving the cursor drops it; otherwise the "+" would
  // scroll first and row 1 would show B.
  full.moveCursor(25, 80);
  full.write("+");
  EXPECT_EQ(full.rowText(1), rowOf('A'));
  EXPECT_EQ(full.cell(25, 80).ch, '+');
}

TEST(Screen, ClearAtProgramStartLeavesRow25AsItWas) {
  mw::Screen s;
  fillRows(s);
  mw::Screen fresh;  // as a program starts, with the picture the one before left
  // Only the cells are taken over; the window and colours of the new Screen stay as constructed.
  fresh.page(0) = s.page(0);
  EXPECT_EQ(fresh.windowTop(), 1);
  EXPECT_EQ(fresh.windowBottom(), 24);
  fresh.setColours(7, 5);
  fresh.clear();
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(fresh.cell(r, 80).bg(), 5) << "row " << r;
  EXPECT_EQ(fresh.rowText(25), rowOf('Y'));
  EXPECT_EQ(fresh.cell(25, 1).attr, s.cell(25, 1).attr);
  fresh.resetPrintWindow();
  fresh.clear();
  EXPECT_EQ(fresh.rowText(25), rowOf(' '));
  EXPECT_EQ(fresh.cell(25, 1).bg(), 5);
}

TEST(Screen, DefaultWindowScrollsRowsOneTo24) {
  mw::Screen s;
  fillRows(s);
  // the state a program starts in: window rows 1 to 24
  mw::Screen fresh;
  // Filling this Screen directly would reset its window to 25 rows, and row 25 would then scroll
  // as well.
  fresh.page(0) = s.page(0);
  fresh.moveCursor(24, 1);
  fresh.lineEnd();
  EXPECT_EQ(fresh.rowText(1), rowOf('B'));
  EXPECT_EQ(fresh.rowText(24), rowOf(' '));
  EXPECT_EQ(fresh.rowText(25), rowOf('Y'));
}

TEST(Screen, TabMovesRightOrToTheNextRow) {
  mw::Screen s;
  s.moveCursor(4, 1);
  s.write("ab");
  // The cursor is at column 3, so column 10 is still ahead on the same row.
  s.tab(10);
  s.write("c");
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.cell(4, 10).ch, 'c');
  s.tab(5);  // already past column 5
  EXPECT_EQ(s.row(), 5);
  EXPECT_EQ(s.col(), 5);
  EXPECT_EQ(errorOf([&] { s.tab(0); }), mw::err::IllegalCall);
}

}  // namespace
