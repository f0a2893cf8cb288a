#pragma once
// The screen that opens a meal-entry pass: it asks for the date and records
// it in date.tmp.
#include <optional>
#include <string>

#include "terminal/console.h"

namespace mw {

// The date entered (also written to date.tmp), or nothing when the user
// pressed Esc (date.tmp is then left as it was).
std::optional<std::string> EnterMealDate(Console& console);

}  // namespace mw
