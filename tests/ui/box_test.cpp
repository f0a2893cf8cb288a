/*
 * Draws boxes with mw::DrawBox on a bare mw::Screen and reads single cells and runs of text back.
 * Tests that look for stray drawing first flood page 0 with a marker cell, so a marker that
 * survives shows what the box left alone. The expected columns follow from one sum: the right
 * border stands at left + innerWidth + 1.
 */
#include "ui/box.h"

#include <gtest/gtest.h>

#include "terminal/screen.h"

namespace {

// The marker is '#' in 0x25, a colour pair that no box here uses, so both character and attribute
// tell a touched cell from an untouched one.
void fill(mw::Screen& s) {
  for (auto& cell : s.page(0)) cell = mw::Cell{'#', 0x25};
}

TEST(DrawBox, EachFrameHasItsCornersAndLines) {
  struct Case {
    mw::Frame frame;
    int tl, tr, bl, br, horizontal, vertical;
  } cases[] = {
      {mw::Frame::Single, 218, 191, 192, 217, 196, 179},      {mw::Frame::Double, 201, 187, 200, 188, 205, 186},
      {mw::Frame::DoubleRules, 213, 184, 212, 190, 205, 179}, {mw::Frame::DoubleSides, 214, 183, 211, 189, 196, 186},
      {mw::Frame::None, ' ', ' ', ' ', ' ', ' ', ' '},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tl);
    mw::Screen s;
    fill(s);
    // The right border falls at 5 + 4 + 1 = column 10, so the inside is columns 6 to 9 of rows 4
    // and 5.
    mw::DrawBox(s, {.top = 3, .left = 5, .bottom = 6, .innerWidth = 4, .fg = 14, .bg = 4, .frame = c.frame});
    EXPECT_EQ(s.cell(3, 5).ch, c.tl);
    EXPECT_EQ(s.cell(3, 10).ch, c.tr);
    EXPECT_EQ(s.cell(6, 5).ch, c.bl);
    EXPECT_EQ(s.cell(6, 10).ch, c.br);
    EXPECT_EQ(s.cell(3, 7).ch, c.horizontal);
    EXPECT_EQ(s.cell(6, 9).ch, c.horizontal);
    EXPECT_EQ(s.cell(4, 5).ch, c.vertical);
    EXPECT_EQ(s.cell(5, 10).ch, c.vertical);
    EXPECT_EQ(s.text(5, 6, 4), "    ");
    // Background in the high four bits, foreground in the low: 4 * 16 + 14 = 0x4E.
    EXPECT_EQ(s.cell(5, 6).attr, 0x4E);
    // Nothing outside the box: no shadow was asked for.
    EXPECT_EQ(s.cell(3, 4).ch, '#');
    EXPECT_EQ(s.cell(3, 11).ch, '#');
    EXPECT_EQ(s.cell(7, 5).ch, '#');
    EXPECT_EQ(s.fg(), 14);
    EXPECT_EQ(s.bg(), 4);
  }
}

TEST(DrawBox, TitleAndBottomLineReplaceTheRule) {
  mw::Screen s;
  mw::DrawBox(s, {.top = 2,
                  .left = 3,
                  .bottom = 4,
                  .innerWidth = 10,
                  .frame = mw::Frame::Double,
                  .title = " Hi ",
                  .titleOffset = 2,
                  .bottomMiddle = "==Esc=====",
                  .shadowWidth = 1});
  EXPECT_EQ(s.text(2, 3, 12), "\xC9\xCD Hi \xCD\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(s.text(4, 3, 12), "\xC8==Esc=====\xBC");
  // A title too long for the line is cut before the corner.
  mw::DrawBox(s, {.top = 10, .left = 3, .bottom = 12, .innerWidth = 4, .title = "abcdefgh", .titleOffset = 3});
  // The title starts at column 3 + 3 = 6 and the corner is at 3 + 4 + 1 = 8, which leaves room for
  // "ab".
  EXPECT_EQ(s.text(10, 3, 6),
            "\xDA\xC4\xC4"
            "ab\xBF");
}

TEST(DrawBox, BlankShadowLeftAndBelow) {
  mw::Screen s;
  fill(s);
  mw::DrawBox(s, {.top = 5, .left = 10, .bottom = 8, .innerWidth = 3, .shadowWidth = 2, .shadowFg = 8});
  EXPECT_EQ(s.text(5, 8, 2), "##") << "no shadow beside the top line";
  for (int r = 6; r <= 8; ++r) {
    EXPECT_EQ(s.text(r, 8, 2), "  ");
    EXPECT_EQ(s.cell(r, 8).attr, 0x08);
  }
  // The box covers columns 10 to 14. Moved left by the shadow width of 2, the row below covers 8
  // to 12, so column 13 keeps its marker.
  EXPECT_EQ(s.text(9, 8, 5), "     ") << "the row under the box starts at the shadow's left, box-wide";
  EXPECT_EQ(s.cell(9, 13).ch, '#');
  EXPECT_EQ(s.cell(6, 15).ch, '#');
}

TEST(DrawBox, ShadeOnTheRightKeepsCharactersAndStopsAtTheScreenEdge) {
  mw::Screen s;
  fill(s);
  // The right border is at 70 + 9 + 1 = 80, the last column, so of the shade just row 25, columns
  // 71 to 80, is left. It changes the attribute and keeps the '#'.
  mw::DrawBox(s, {.top = 20, .left = 70, .bottom = 24, .innerWidth = 9, .shadeRight = true});
  EXPECT_EQ(s.cell(20, 70).ch, 218);
  EXPECT_EQ(s.cell(25, 71).ch, '#');
  EXPECT_EQ(s.cell(25, 71).attr, 0x08);
  EXPECT_EQ(s.cell(25, 80).attr, 0x08);
  EXPECT_EQ(s.cell(25, 70).attr, 0x25) << "the shade starts one column in";
  EXPECT_EQ(s.cell(24, 80).ch, 217) << "the shade's column would be 81: left out";
}

TEST(DrawBox, OneRowBoxIsBlank) {
  mw::Screen s;
  fill(s);
  // With top equal to bottom the Double frame is not drawn: columns 2 to 5 turn into blanks in 0
  // on 7.
  mw::DrawBox(s, {.top = 4, .left = 2, .bottom = 4, .innerWidth = 2, .fg = 0, .bg = 7, .frame = mw::Frame::Double});
  EXPECT_EQ(s.text(4, 1, 6), "#    #");
  EXPECT_EQ(s.cell(4, 2).attr, 0x70);
}

}  // namespace
