#pragma once
// The recipe form: a recipe's name, unit and number of servings, and its
// ingredients (foods of the same food bank, each with an amount in its own
// unit). The values of one serving are worked out from the ingredients as
// they are in the food bank now; an ingredient no longer there keeps the
// values it had, and the form says so. F10 writes the recipe and its food.
#include "store/food_bank.h"
#include "store/recipe_book.h"
#include "terminal/console.h"
#include "ui/edit_field.h"

namespace mw {

// `opened` is the recipe to change, nullptr for a new one. Returns the
// record number of the recipe's food afterwards, or 0 when the user left
// with Esc (nothing written; once something was changed, only after a Y).
long RecipeScreen(Console& console, FoodBank& bank, RecipeBook& book, const Recipe* opened);

// Where the name, unit and servings fields stand (tests type into them).
EditField recipeField(int field);

}  // namespace mw
