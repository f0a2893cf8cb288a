#pragma once
// The food item picker: the names of the food bank in a full-screen list,
// opened at the first name at or after the letters the user types, with a
// cursor bar moved by the arrow and page keys.
#include <optional>
#include <string>

#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

// How the picker starts: asking for the first letters, or with the list
// open at the first record (after Esc at the amount of a chosen food).
enum class PickerStart { AskLetters, AtFirstRecord };

// The accepted FoodNameRecord number (also its FoodItemRecord number), or
// nothing when the user left with Esc at the letter prompt. Letters after
// the last name, or an empty food bank, say that no food matches and ask for
// letters again.
std::optional<long> FoodPicker(Console& console, DataSet& dataSet, PickerStart start = PickerStart::AskLetters);

}  // namespace mw
