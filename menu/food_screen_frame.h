#pragma once
// The frame the food-bank screens share with the meal-entry picker: double
// rules on rows 1 and 3 around a title on row 2, a red hint line on row 4
// with "<ESC> to exit." at column 64, and a row of upper half blocks on row 5.
#include <string>

#include "terminal/console.h"

namespace mw {

// Clears the screen in 7 on 1 and draws the frame; `title` is written on
// row 2 from column 20, `hint` on row 4 from column 2.
void drawFoodFrame(Screen& screen, const std::string& title, const std::string& hint);

// Row 25 of the food-bank screens: a hint in 7 on 5 across the whole row.
void drawKeyLine(Screen& screen, const std::string& keys);

// The title of a data set's food-bank screens.
std::string foodBankTitle(const std::string& dataSet);

}  // namespace mw
