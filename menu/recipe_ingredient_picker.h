#pragma once
// Choosing an ingredient of a recipe: the foods of the food bank in the
// list of the food-bank screen (first letters find a food, the bar moves
// with the arrow and page keys), Enter on a food, then the amount of it
// the recipe uses, in the food's own unit.
#include <string>

#include "store/food_bank.h"
#include "terminal/console.h"

namespace mw {

// Returns the record number of the chosen food with `amount` set to what
// was typed (a number above 0), or 0 when the user left with Esc. The food
// named `recipeName` (the recipe itself) cannot be chosen.
long PickIngredient(Console& console, const FoodBank& bank, const std::string& recipeName, std::string& amount);

}  // namespace mw
