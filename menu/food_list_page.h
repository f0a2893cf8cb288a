#pragma once
// The list page of the food-bank screens, in the meal-entry picker's look:
// names on rows 6 to 23 at column 2 with a line at column 27, the bar in
// 1 on 7, moved by the arrow, page, Home and End keys.
#include <string>

#include "store/food_bank.h"
#include "terminal/screen.h"
#include "ui/list_widget.h"

namespace mw {

inline constexpr ListLayout FoodListPage{.firstRow = 6, .rows = 18, .column = 2, .width = 25, .sideRule = true};

// The list widget over the names of a food bank (the bank must outlive it).
ListWidget foodListOf(Screen& screen, const FoodBank& bank);

// The line at column 27 beside every row of the page, records or not.
void drawFoodListRule(Screen& screen);

// The letters typed to find a food: a printable character adds one (up to
// 25), Backspace takes the last one off. True when the key was one of these
// (the letters may be unchanged at 25), for the bar to go to the first food
// at or after them.
bool typeFoodLetters(std::string& letters, const std::string& key);

}  // namespace mw
