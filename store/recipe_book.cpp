#include "store/recipe_book.h"

#include <algorithm>

#include "base/error.h"
#include "store/csv.h"
#include "store/files.h"

namespace mw {

namespace {

// The food fields a recipe row and an ingredient row carry, as the food
// bank holds them (blanks included).
constexpr std::size_t FoodFieldCount = 3 + NutrientCount;
const std::array<Field, FoodFieldCount> kFoodFields = [] {
  std::array<Field, FoodFieldCount> f{FoodItemRecord::ItemName, FoodItemRecord::ServingUnit,
                                      FoodItemRecord::ServingSize};
  std::copy(FoodNutrientFields.begin(), FoodNutrientFields.end(), f.begin() + 3);
  return f;
}();

constexpr std::size_t RecipeRowSize = 4 + FoodFieldCount, IngredientRowSize = 2 + FoodFieldCount;

void addFood(std::vector<std::string>& row, const FoodItemRecord& food) {
  for (Field f : kFoodFields) row.push_back(food.get(f));
}

FoodItemRecord foodFrom(const std::vector<std::string>& fields, std::size_t first) {
  FoodItemRecord food;
  for (std::size_t i = 0; i < FoodFieldCount; ++i) food.set(kFoodFields[i], fields[first + i]);
  return food;
}

[[noreturn]] void badRow(const std::string& file, long line, const std::string& why) {
  raise(err::InputPastEnd, file + " line " + std::to_string(line) + ": " + why);
}

}  // namespace

std::string Ingredient::name() const { return stripBlanks(food.get(FoodItemRecord::ItemName)); }

RecipeBook::RecipeBook(FoodBank& bank) : bank_(bank), read_(recipeFile(bank.dataSet())) {
  const std::string file = recipeFile(bank_.dataSet());
  if (!fileExists(file)) {
    read_.seenMissing();
    return;
  }
  std::vector<CsvRow> rows;
  try {
    const std::string text = readWholeFile(file);
    read_.seen(text);
    rows = readCsv(text);
  } catch (const CsvError& e) {
    badRow(file, e.line(), e.reason());
  }
  Pending pending;
  for (const CsvRow& row : rows) {
    const std::string& kind = row.fields[0];
    if (kind == "pending" && row.fields.size() == 4) {
      pending = {row.fields[1], row.fields[2], row.fields[3]};
    } else if (kind == "recipe" && row.fields.size() == RecipeRowSize) {
      Recipe r;
      r.name = row.fields[1];
      r.unit = row.fields[2];
      r.servings = row.fields[3];
      r.food = foodFrom(row.fields, 4);
      recipes_.push_back(std::move(r));
    } else if (kind == "ingredient" && row.fields.size() == IngredientRowSize && !recipes_.empty()) {
      recipes_.back().ingredients.push_back({row.fields[1], foodFrom(row.fields, 2)});
    } else {
      badRow(file, row.line, "not a recipe, ingredient or pending row of the right length");
    }
  }
  if (pending.action.empty()) return;
  // A change that was cut short: the recipe file already says what it is.
  apply(pending);
  write({});
}

long RecipeBook::indexOf(const std::string& name) const {
  const std::string wanted = upperLetters(stripBlanks(name));
  for (std::size_t i = 0; i < recipes_.size(); ++i)
    if (upperLetters(stripBlanks(recipes_[i].name)) == wanted) return static_cast<long>(i);
  return -1;
}

const Recipe* RecipeBook::find(const std::string& name) const {
  const long i = indexOf(name);
  return i < 0 ? nullptr : &recipes_[static_cast<std::size_t>(i)];
}

void RecipeBook::write(const Pending& pending) const {
  std::string text;
  if (!pending.action.empty()) text += csvLine({"pending", pending.action, pending.oldName, pending.newName});
  for (const Recipe& r : recipes_) {
    std::vector<std::string> row{"recipe", r.name, r.unit, r.servings};
    addFood(row, r.food);
    text += csvLine(row);
    for (const Ingredient& i : r.ingredients) {
      std::vector<std::string> line{"ingredient", i.amount};
      addFood(line, i.food);
      text += csvLine(line);
    }
  }
  writeFileAtomic(recipeFile(bank_.dataSet()), text);
  read_.seen(text);
}

void RecipeBook::checkUnchanged() const {
  read_.check();
  if (bank_.changedElsewhere()) raiseChangedElsewhere(foodItemFile(bank_.dataSet()));
}

// Makes the food bank say what the recipe file says about the pending
// change; doing it twice gives the same food bank.
long RecipeBook::apply(const Pending& pending) {
  if (pending.action == "remove") {
    if (indexOf(pending.oldName) < 0)
      if (const long n = bank_.findName(pending.oldName)) bank_.remove(n);
    return 0;
  }
  const Recipe* recipe = find(pending.newName);
  if (!recipe) return 0;
  // The food under its old name, or already under the new one when the
  // food bank was written before the cut.
  long n = pending.oldName.empty() ? 0 : bank_.findName(pending.oldName);
  if (n == 0) n = bank_.findName(pending.newName);
  return n != 0 ? bank_.replace(n, recipe->food) : bank_.add(recipe->food);
}

long RecipeBook::save(const Recipe& recipe, const std::string& oldName, const RecipeStepHook& hook) {
  checkUnchanged();
  // The recipe's own food, if it has one yet; any other food of the name
  // is refused before anything is written.
  const long n = oldName.empty() ? 0 : bank_.findName(oldName);
  if (bank_.findName(recipe.name, n) != 0) raise(err::IllegalCall, "food name in use: " + recipe.name);
  const long at = oldName.empty() ? indexOf(recipe.name) : indexOf(oldName);
  if (at >= 0)
    recipes_[static_cast<std::size_t>(at)] = recipe;
  else
    recipes_.push_back(recipe);
  std::sort(recipes_.begin(), recipes_.end(), [](const Recipe& a, const Recipe& b) {
    return foodNameBefore(a.food.get(FoodItemRecord::ItemName), b.food.get(FoodItemRecord::ItemName));
  });
  write({"save", oldName, recipe.name});
  if (hook) hook(RecipeStep::PendingWritten);
  std::function<void()> between;
  if (hook) between = [&hook] { hook(RecipeStep::ItemsReplaced); };
  const long placed = n != 0 ? bank_.replace(n, recipe.food, between) : bank_.add(recipe.food, between);
  if (hook) hook(RecipeStep::FoodBankWritten);
  write({});
  return placed;
}

void RecipeBook::remove(const std::string& name, const RecipeStepHook& hook) {
  checkUnchanged();
  const long at = indexOf(name);
  if (at >= 0) recipes_.erase(recipes_.begin() + at);
  write({"remove", name, ""});
  if (hook) hook(RecipeStep::PendingWritten);
  if (const long n = bank_.findName(name)) {
    std::function<void()> between;
    if (hook) between = [&hook] { hook(RecipeStep::ItemsReplaced); };
    bank_.remove(n, between);
  }
  if (hook) hook(RecipeStep::FoodBankWritten);
  write({});
}

}  // namespace mw
