#pragma once
// The food item picker: the names of the food bank in a full-screen list,
// opened at the first name at or after the letters the user types, with a
// cursor bar moved by the arrow and page keys.
#include <string>

#include "terminal/console.h"

namespace mw {

// `status` in: "jumped" opens the list at the first record without asking
// for letters, anything else asks first. Out: "GETOUT" when the user left
// with Esc at the letter prompt (`record` not set), otherwise "" with
// `record` the accepted FoodNameRecord number (also its FoodItemRecord
// number). Letters after the last name, or an empty food bank, say that no
// food matches and ask for letters again.
void FoodPicker(Console& console, const std::string& dataSet, long& record, std::string& status);

}  // namespace mw
