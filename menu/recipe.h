#pragma once
// A recipe worked out into the food it is stored as: each ingredient's
// values for its amount as meal entry works out a meal line (the amount
// over the serving size, times the values, rounded), summed and divided by
// the number of servings. The result is checked as the food form checks a
// food before anything is written.
#include <string>
#include <vector>

#include "store/food_bank.h"
#include "store/recipe_book.h"

namespace mw {

struct RecipeProblem {
  enum Where { None, Name, Unit, Servings, Ingredients, Values };
  Where where = None;
  std::string message;
  bool ok() const { return where == None; }
};

struct WorkedRecipe {
  FoodItemRecord food;  // name, unit, a serving size of 1 and the values of one serving
  RecipeProblem problem;
};

// `editing` is the record of the recipe's food in `bank` (0 for a new one),
// so that the recipe may keep its own name.
WorkedRecipe workOutRecipe(const Recipe& recipe, const FoodBank& bank, long editing);

// A value of one serving as it is written into a field of `width`: up to two
// decimals, as many as fit, no 0 before the point ("12.5", ".25"); a value
// whose whole part does not fit comes back too long, for the check to refuse.
std::string servingValueText(double value, int width);

// What became of an ingredient's food since the recipe was saved.
enum class IngredientNews {
  Same,
  Changed,  // its serving or values in the food bank are not those the recipe kept
  Removed,  // no longer in the food bank: the recipe keeps the values it had
};

// Each ingredient still in the food bank takes the food's present values
// (which is what recomputing means); one that is not keeps those it had.
// Returns what became of each.
std::vector<IngredientNews> refreshIngredients(Recipe& recipe, const FoodBank& bank);

// A typed amount that an ingredient may have: a number above 0.
bool isIngredientAmount(const std::string& amount);

}  // namespace mw
