/*
 * Works out a recipe as a food for one serving and brings its ingredients up to date with the food
 * bank. Each ingredient's values are scaled by its amount and summed, the sums are divided by the
 * servings, and the results are written as text into a food form. That form goes through the
 * ordinary food check, so a recipe meets the same limits as a typed food. The first problem found
 * ends the work, and the food is filled in only on success.
 */
#include "menu/recipe.h"

#include <cmath>

#include "base/error.h"
#include "base/numbers.h"
#include "menu/food_form.h"
#include "store/serving_values.h"

namespace mw {

namespace {

constexpr std::size_t MaxServingsLength = 6;

// The form of the text is tested before it is converted, and zero is refused because servings
// serve as a divisor.
bool isPositiveNumber(const std::string& typed) {
  const std::string t = stripBlanks(typed);
  return isPlainDecimal(t) && textToNumber(t) > 0;
}

RecipeProblem::Where whereOf(int formField) {
  if (formField == FoodForm::Name) return RecipeProblem::Name;
  if (formField == FoodForm::Unit) return RecipeProblem::Unit;
  return RecipeProblem::Values;
}

}  // namespace

bool isIngredientAmount(const std::string& amount) { return isPositiveNumber(amount); }

// Tries two decimals, then one, then none, until the text fits. For 12.346 in width 4, "12.35" is
// too long and "12.3" is returned. If even the whole number is too wide it is returned uncut, so
// the caller must check the length.
std::string servingValueText(double value, int width) {
  std::string text;
  for (int decimals = 2; decimals >= 0; --decimals) {
    const double scale = std::pow(10.0, decimals);
    const long long scaled = static_cast<long long>(roundHalfEven(std::fabs(value) * scale));
    std::string digits = std::to_string(scaled);
    if (decimals > 0) {
      // Zeros in front guarantee a digit before the point: 0.05 scales to "5", is padded to "005"
      // and comes out as ".05".
      if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
      std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
      std::string fraction = digits.substr(whole.size());
      // With nothing but zeros the search finds no position, and adding 1 wraps to 0, which erases
      // the whole fraction.
      fraction.erase(fraction.find_last_not_of('0') + 1);
      if (whole == "0" && !fraction.empty()) whole.clear();
      digits = fraction.empty() ? whole : whole + "." + fraction;
    }
    // A negative value that rounds to zero gets no minus sign.
    text = (value < 0 && scaled != 0 ? "-" : "") + digits;
    if (static_cast<int>(text.size()) <= width) return text;
  }
  return text;
}

WorkedRecipe workOutRecipe(const Recipe& recipe, const FoodBank& bank, long editing) {
  WorkedRecipe out;
  auto refuse = [&out](RecipeProblem::Where where, std::string message) {
    out.problem = {where, std::move(message)};
    return out;
  };
  // Size 1 and zero values fill the form so that this first check can judge name and unit before
  // the ingredients are worked out.
  FoodForm form;
  form.text[FoodForm::Name] = recipe.name;
  form.text[FoodForm::Unit] = recipe.unit;
  form.text[FoodForm::Size] = "1";
  for (int field = FoodForm::FirstValue; field < FoodForm::FieldCount; ++field) form.text[field] = "0";
  // Name and unit first, with the food form's own words.
  if (const FormProblem p = checkFoodForm(form, bank, editing); !p.ok()) return refuse(whereOf(p.field), p.message);
  if (!isPositiveNumber(recipe.servings) || stripBlanks(recipe.servings).size() > MaxServingsLength)
    return refuse(RecipeProblem::Servings, "Servings: type a number above 0, at most 6 characters.");
  if (recipe.ingredients.empty()) return refuse(RecipeProblem::Ingredients, "Add an ingredient with <INS>.");

  // The wide type lets the total pass what a single ingredient may hold. Division waits for the
  // full sum: 150 and 75 over 4 servings give 56.25.
  std::array<long long, NutrientCount> sums{};
  for (const Ingredient& i : recipe.ingredients) {
    // Letter case is ignored, so "Soup" cannot contain "SOUP".
    if (upperLetters(i.name()) == upperLetters(stripBlanks(recipe.name)))
      return refuse(RecipeProblem::Ingredients, i.name() + " cannot be an ingredient of itself.");
    try {
      const float factor = servingFactor(i.amount, i.food.get(FoodItemRecord::ServingSize));
      const auto values = mealValues(i.food, factor);
      for (std::size_t k = 0; k < sums.size(); ++k) sums[k] += values[k];
    } catch (const Error& e) {
      if (e.number() == err::DivisionByZero)
        return refuse(RecipeProblem::Ingredients, i.name() + " has a serving size of 0: no amount of it works out.");
      return refuse(RecipeProblem::Ingredients,
                    i.name() + ": " + stripBlanks(i.amount) + " gives values beyond 32,767; use less.");
    }
  }
  const double servings = textToNumber(recipe.servings);
  for (int k = 0; k < NutrientCount; ++k)
    form.text[FoodForm::FirstValue + k] = servingValueText(
        static_cast<double>(sums[static_cast<std::size_t>(k)]) / servings, FoodForm::width(FoodForm::FirstValue + k));
  // Checked again with the real values, since a sum over few servings can be too large for its
  // field.
  if (const FormProblem p = checkFoodForm(form, bank, editing); !p.ok())
    return refuse(whereOf(p.field), "One serving does not fit: " + p.message);
  out.food = recordFromForm(form);
  return out;
}

// Returns one entry per ingredient, in the same order. An ingredient gone from the bank keeps its
// old record, so the recipe can still be worked out; amounts are left alone.
std::vector<IngredientNews> refreshIngredients(Recipe& recipe, const FoodBank& bank) {
  std::vector<IngredientNews> news;
  for (Ingredient& i : recipe.ingredients) {
    const long n = bank.findName(i.name());
    if (n == 0) {
      news.push_back(IngredientNews::Removed);
      continue;
    }
    const FoodItemRecord& now = bank.item(n);
    bool changed = now.get(FoodItemRecord::ServingSize) != i.food.get(FoodItemRecord::ServingSize) ||
                   now.get(FoodItemRecord::ServingUnit) != i.food.get(FoodItemRecord::ServingUnit);
    for (Field f : FoodNutrientFields) changed = changed || now.get(f) != i.food.get(f);
    news.push_back(changed ? IngredientNews::Changed : IngredientNews::Same);
    // The copy must follow the comparison, or every ingredient would look unchanged.
    i.food = now;
  }
  return news;
}

}  // namespace mw
