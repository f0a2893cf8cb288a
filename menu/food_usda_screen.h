#pragma once
// Adding a food from the USDA table: words of its name find it, one of its
// household measures (or grams) and the amount of one serving give the
// values of a serving, and the food form opens filled in, for the user to
// shorten the name to 25 characters and save.
#include <string>

#include "store/data_set.h"
#include "store/food_bank.h"
#include "terminal/console.h"

namespace mw {

// Returns the record number of the food added, or 0 when the user left
// without adding one. The table not beside the program is error 53.
long UsdaFoodScreen(Console& console, FoodBank& bank);

// The menu's choice: the same for the current data set's food bank, then a
// word of what was added.
void AddFromUsdaScreen(Console& console, DataSet& dataSet);

}  // namespace mw
