#pragma once
// The recent foods of meal entry: the foods of the diary's newest lines in
// a list of their own, each with the date and the amount it was last eaten.
#include <optional>
#include <string>

#include "store/data_set.h"
#include "store/recent_foods.h"
#include "terminal/console.h"

namespace mw {

// At most a screen of them.
inline constexpr std::size_t RecentFoodRows = 18;

// The food chosen with Enter, or nothing when the user went back with Esc
// or F2 (or there was none to list, which is said first).
std::optional<RecentFood> RecentFoodsScreen(Console& console, DataSet& dataSet, const FoodBank& bank);

}  // namespace mw
