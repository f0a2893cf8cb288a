#pragma once
// The screen that opens a meal-entry pass: it asks for the date and records
// it in date.tmp.
#include <string>

#include "terminal/console.h"

namespace mw {

// "" when a date was entered and written to date.tmp, "SURE" when the user
// pressed Esc (date.tmp is then left as it was).
std::string EnterMealDate(Console& console);

}  // namespace mw
