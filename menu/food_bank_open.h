#pragma once
// Opening the current data set's food bank for a screen of the menu: when
// its two files had to be brought back into agreement, the user is told.
#include <string>

#include "menu/food_message.h"
#include "store/data_set.h"
#include "store/food_bank.h"
#include "terminal/console.h"

namespace mw {

FoodBank& OpenFoodBank(Console& console, DataSet& dataSet);

}  // namespace mw
