#pragma once
// Quick add: a meal line for a meal that cannot be weighed (a restaurant
// plate, a snack from its wrapper), typed as calories and, if known, the
// other values, without a food of the food bank.
#include <optional>

#include "store/records.h"
#include "terminal/console.h"

namespace mw {

// The fields of the form: the description, the calories, then the other
// thirteen values in the screens' nutrient order.
inline constexpr int QuickAddFields = 15;

// The form over the meal-day screen. Enter, Down or Tab go to the next
// field, Up to the one before; Enter on the last field or F10 takes it. Each
// field is checked as the food form checks it (a wrong one is named and the
// cursor goes back to it). The food item of one serving the line is made of
// (its name the description, "QUICK ADD" when left empty; its unit
// "serving", its serving size 1), or nothing on Esc. The form's box is left
// on the screen.
std::optional<FoodItemRecord> QuickAddForm(Console& console);

// The description of a quick add left empty.
inline constexpr const char* QuickAddName = "QUICK ADD";

}  // namespace mw
