#pragma once
// The food bank of the current data set, kept from the menu: a list in the
// picker's look (names on rows 6 to 23, a cursor bar moved by the arrow and
// page keys, the first letters typed to find a food) from which foods are
// added (Ins, or F2 from the USDA table), changed (Enter) and removed (Del,
// after a Y/N question). Esc goes back to the menu.
#include <string>

#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

void FoodBankScreen(Console& console, DataSet& dataSet);

}  // namespace mw
