#include "ui/conversion_chart.h"

#include <string>

#include "terminal/keys.h"
#include "ui/box.h"
#include "ui/saved_screen.h"

namespace mw {

namespace {

struct ChartLine {
  int row, col;
  const char* text;
};

// Rows 9 and 10 give the true equivalents of a tablespoon and a teaspoon.
constexpr ChartLine Lines[] = {
    {5, 18, "M E A S U R E M E N T    C O N V E R S I O N"},
    {7, 20, "Liquid Measurements :"},
    {8, 20, "1 cup  =   8 oz    = .25 liter"},
    {9, 20, "1 Tbsp =   .5 oz    =  15ml or 15 grams"},
    {10, 20, "1 tsp  =  .17 oz    =  5ml or 5 grams"},
    {13, 20, "Solid weights :"},
    {14, 20, "1 kilogram = 2.2 lbs  =  1000 grams"},
    {15, 20, "1 pound    = 16 oz    =  454 grams"},
    {16, 20, "1 ounce    = 28.34 grams"},
    {17, 20, "100 grams  = 3.5 oz"},
    {18, 20, "1 gram     =.035 oz"},
    {20, 52, " ESC to exit "},
};

}  // namespace

void ConversionChart(Console& console) {
  Screen& s = console.screen();
  const SavedScreen under(s);
  // Box at rows 4 to 20, columns 12 to 69; dark grey shadow two columns left and one row below.
  DrawBox(s, {.top = 4, .left = 12, .bottom = 20, .innerWidth = 56, .bg = 4, .shadowWidth = 2, .shadowFg = 8});
  for (const ChartLine& line : Lines) s.writeAt(line.row, line.col, line.text);
  while (console.waitKey() != key::Esc) {
  }
  under.putBack(s);
}

}  // namespace mw
