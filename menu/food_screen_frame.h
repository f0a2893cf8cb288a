#pragma once
// What the food-bank screens add to the list frame (ui/list_frame.h) they
// share with the meal-entry picker: their key line and their title.
#include <string>

#include "terminal/console.h"

namespace mw {

// Row 25 of the food-bank screens: a hint in 7 on 5 across the whole row.
void drawKeyLine(Screen& screen, const std::string& keys);

// The title of a data set's food-bank screens.
std::string foodBankTitle(const std::string& dataSet);

}  // namespace mw
