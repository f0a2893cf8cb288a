#pragma once
// The list page of the food-bank screens, in the meal-entry picker's look:
// names on rows 6 to 23 at column 2 with a line at column 27, the bar in
// 1 on 7, moved by the arrow, page, Home and End keys.
#include <string>

#include "menu/food_list_cursor.h"
#include "store/food_bank.h"
#include "terminal/console.h"

namespace mw {

inline constexpr int FoodListFirstRow = 6, FoodListRows = 18;

// One line of the page (0 to 17): the name of the record shown there, or
// blanks below the last record.
void drawFoodListRow(Screen& screen, const FoodBank& bank, const ListCursor& cursor, int line);
void drawFoodListPage(Screen& screen, const FoodBank& bank, const ListCursor& cursor);

// Moves the bar for Up, Down, PgUp, PgDn, Home and End; false for any
// other key or when nothing moved.
bool moveFoodBar(ListCursor& cursor, const std::string& key);

// The letters typed to find a food: a printable character adds one (up to
// 25), Backspace takes the last one off. True when the letters changed,
// for the bar to go to the first food at or after them.
bool typeFoodLetters(std::string& letters, const std::string& key);

}  // namespace mw
