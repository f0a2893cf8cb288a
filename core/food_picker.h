#pragma once
// The food item picker: the names of the food bank in a full-screen list,
// opened at the first name at or after the letters the user types, with a
// cursor bar moved by the arrow and page keys.
#include <optional>
#include <string>

#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

// How the picker starts: asking for the first letters, with the list open
// at the first record (after Esc at the amount of a chosen food), or with
// the recent foods (after Esc at the amount of one of them).
enum class PickerStart { AskLetters, AtFirstRecord, Recent };

// A food chosen in the picker: its record, and when it came from the recent
// foods the amount it was last eaten (the serving step's default).
struct PickedFood {
  long record = 0;
  bool recent = false;
  std::string lastAmount;
};

// The accepted FoodNameRecord number (also its FoodItemRecord number), or
// nothing when the user left with Esc at the letter prompt. Letters after
// the last name, or an empty food bank, say that no food matches and ask for
// letters again.
std::optional<long> FoodPicker(Console& console, DataSet& dataSet, PickerStart start = PickerStart::AskLetters);

// The same picker with F2, at the letter prompt and on the list, for the
// recent foods (core/recent_foods_screen.h): Enter there takes the food at
// once, without the ACCEPT question, and leaves the picker's list open at
// it; Esc or F2 there goes back to the letter prompt.
std::optional<PickedFood> PickFood(Console& console, DataSet& dataSet, PickerStart start = PickerStart::AskLetters);

}  // namespace mw
