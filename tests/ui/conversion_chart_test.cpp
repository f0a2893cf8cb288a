#include "ui/conversion_chart.h"

#include <gtest/gtest.h>

#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

// A screen with something on every row, including a half-typed input field.
void fillScreen(mw::Screen& s) {
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      s.page(0)[(r - 1) * 80 + (c - 1)] = mw::Cell{static_cast<std::uint8_t>('a' + r % 26), 0x17};
  s.writeAt(12, 30, "12    ", 1, 7);
  s.moveCursor(12, 32);
}

TEST(ConversionChart, ShowsTheChartWithTheTrueSpoonMeasures) {
  mw::HeadlessConsole con;
  fillScreen(con.screen());
  // No Esc in the script: the chart is still up when the keys run out.
  con.type("x");
  EXPECT_THROW(mw::ConversionChart(con), mw::ScriptExhausted);
  const mw::Screen& s = con.screen();
  EXPECT_EQ(s.text(5, 18, 44), "M E A S U R E M E N T    C O N V E R S I O N");
  EXPECT_EQ(s.text(8, 20, 30), "1 cup  =   8 oz    = .25 liter");
  EXPECT_EQ(s.text(9, 20, 39), "1 Tbsp =   .5 oz    =  15ml or 15 grams");
  EXPECT_EQ(s.text(10, 20, 37), "1 tsp  =  .17 oz    =  5ml or 5 grams");
  EXPECT_EQ(s.text(18, 20, 19), "1 gram     =.035 oz");
  EXPECT_EQ(s.text(20, 52, 13), " ESC to exit ");
  EXPECT_EQ(s.cell(4, 12).ch, 218);
  EXPECT_EQ(s.cell(4, 69).ch, 191);
  EXPECT_EQ(s.cell(20, 12).ch, 192);
  EXPECT_EQ(s.cell(20, 69).ch, 217);
  EXPECT_EQ(s.cell(11, 40).attr, 0x47);
  // Shadow in 8 on 0 two columns to the left and on row 21; row 4 has none.
  EXPECT_EQ(s.cell(5, 10).attr, 0x08);
  EXPECT_EQ(s.cell(21, 67).attr, 0x08);
  EXPECT_EQ(s.cell(4, 10).ch, 'e');
  EXPECT_EQ(s.cell(21, 68).ch, 'v');
}

TEST(ConversionChart, OnlyEscClosesItAndTheScreenComesBackWhole) {
  mw::HeadlessConsole con;
  fillScreen(con.screen());
  const mw::Screen::Page before = con.screen().page(0);
  con.press(mw::key::Enter).press(mw::key::F5).type("q?").press(mw::key::Up).press(mw::key::Esc).type("z");
  mw::ConversionChart(con);
  EXPECT_EQ(con.keysLeft(), 1u) << "the chart ended before Esc, or read past it";
  EXPECT_TRUE(con.screen().page(0) == before);
  EXPECT_EQ(con.screen().fg(), 7);
  EXPECT_EQ(con.screen().bg(), 4);
}

}  // namespace
