#include "store/recipe_book.h"

#include <algorithm>

#include "base/error.h"
#include "store/csv.h"
#include "platform/disk_interface.h"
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
constexpr std::size_t PendingRowSize = 4 + 2 * FoodFieldCount;

void addFood(std::vector<std::string>& row, const FoodItemRecord& food) {
  for (Field f : kFoodFields) row.push_back(food.get(f));
}

FoodItemRecord foodFrom(const std::vector<std::string>& fields, std::size_t first) {
  FoodItemRecord food;
  for (std::size_t i = 0; i < FoodFieldCount; ++i) food.set(kFoodFields[i], fields[first + i]);
  return food;
}

bool sameFood(const FoodItemRecord& a, const FoodItemRecord& b) {
  for (Field f : kFoodFields)
    if (a.get(f) != b.get(f)) return false;
  return true;
}

bool noFood(const FoodItemRecord& f) { return stripBlanks(f.get(FoodItemRecord::ItemName)).empty(); }

// The name the recipe file's old bytes are kept under while a change is
// made: beside the file itself (the target of a link), so a rename puts it
// back.
std::string keptRecipeFile(const std::string& file) { return disk().target(file) + ".was"; }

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
  bool pendingSeen = false;
  for (const CsvRow& row : rows) {
    const std::string& kind = row.fields[0];
    if (kind == "pending" && (row.fields.size() == PendingRowSize || row.fields.size() == 4)) {
      // A row without the foods (of an earlier version) cannot be checked:
      // it is named and dropped like one that no longer holds.
      pendingSeen = true;
      pending = {row.fields[1], row.fields[2], row.fields[3], {}, {}};
      if (row.fields.size() == PendingRowSize) {
        pending.food = foodFrom(row.fields, 4);
        pending.replaces = foodFrom(row.fields, 4 + FoodFieldCount);
      } else {
        pending.action = "unchecked " + pending.action;
      }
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
  // What a save cut short kept of the old file is of no more use: the
  // pending row (or its absence) says where the change stands.
  if (const std::string kept = keptRecipeFile(file); fileExists(kept)) deleteFile(kept);
  if (!pendingSeen) return;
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
  if (!pending.action.empty()) {
    std::vector<std::string> row{"pending", pending.action, pending.oldName, pending.newName};
    addFood(row, pending.food);
    addFood(row, pending.replaces);
    text += csvLine(row);
  }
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
// change, when both are still as the change left them; doing it twice gives
// the same food bank. Anything else is named and changes nothing.
long RecipeBook::apply(const Pending& pending) {
  const std::string what = pending.action.ends_with("remove") ? "removing the recipe" : "saving the recipe";
  const auto drop = [&](const std::string& why) {
    const std::string name = (pending.newName.empty() ? pending.oldName : pending.newName).substr(0, 23);
    dropped_ = {"A recipe change that was cut short",    "(" + what + " " + name + ")", "was not finished:", why,
                "The food bank and the recipes are left", "as they are."};
    return 0L;
  };
  if (pending.action == "remove") {
    if (indexOf(pending.oldName) >= 0) return drop("the recipe is still there.");
    const long n = bank_.findName(pending.oldName);
    if (n == 0) return 0;  // removed before the cut
    if (!sameFood(bank_.item(n), pending.food)) return drop("its food is not the one to remove.");
    bank_.remove(n);
    return 0;
  }
  if (pending.action != "save") return drop("it cannot be checked.");
  const Recipe* recipe = find(pending.newName);
  if (!recipe || !sameFood(recipe->food, pending.food)) return drop("the recipe is not as it left it.");
  // Already written before the cut: nothing more to do.
  const long done = bank_.findName(pending.newName);
  if (done != 0 && sameFood(bank_.item(done), pending.food)) return done;
  // Otherwise the recipe's own food must be there as it was (none for a
  // new recipe), and no other food may hold the new name.
  const long n = noFood(pending.replaces) ? 0 : bank_.findName(pending.oldName);
  if (noFood(pending.replaces) ? done != 0 : (n == 0 || !sameFood(bank_.item(n), pending.replaces)))
    return drop("its food is not the one it replaces.");
  if (done != 0 && done != n) return drop("another food has its name.");
  return n != 0 ? bank_.replace(n, pending.food) : bank_.add(pending.food);
}

long RecipeBook::change(const Pending& pending, std::vector<Recipe> before, const std::function<long()>& bankChange) {
  const std::string file = recipeFile(bank_.dataSet());
  const std::string kept = keptRecipeFile(file);
  const bool existed = fileExists(file);
  if (fileExists(kept)) deleteFile(kept);
  bool keptOld = false;
  if (existed) {
    try {
      linkFile(disk().target(file), kept);
      keptOld = true;
    } catch (const Error&) {
      // No second name to be had (a file system without them): the old
      // recipes are written back instead, room permitting.
    }
  }
  const auto putBack = [&] {
    recipes_ = std::move(before);
    try {
      if (keptOld)
        replaceFile(kept, disk().target(file));
      else if (!existed && fileExists(file))
        deleteFile(file);
      else if (existed)
        write({});
      // The file is the one read before the change again.
      if (fileExists(file))
        read_.seen(readWholeFile(file));
      else
        read_.seenMissing();
    } catch (const Error&) {
      // The error that stopped the change is the one the user is told.
    }
  };
  try {
    write(pending);
  } catch (const Error&) {
    putBack();
    throw;
  }
  long placed = 0;
  try {
    placed = bankChange();
  } catch (const Error&) {
    putBack();
    throw;
  }
  write({});
  if (keptOld && fileExists(kept)) deleteFile(kept);
  return placed;
}

long RecipeBook::save(const Recipe& recipe, const std::string& oldName, const RecipeStepHook& hook) {
  checkUnchanged();
  // The recipe's own food, if it has one yet; any other food of the name
  // is refused before anything is written.
  const long n = oldName.empty() ? 0 : bank_.findName(oldName);
  if (bank_.findName(recipe.name, n) != 0) raise(err::IllegalCall, "food name in use: " + recipe.name);
  std::vector<Recipe> before = recipes_;
  const long at = oldName.empty() ? indexOf(recipe.name) : indexOf(oldName);
  if (at >= 0)
    recipes_[static_cast<std::size_t>(at)] = recipe;
  else
    recipes_.push_back(recipe);
  std::sort(recipes_.begin(), recipes_.end(), [](const Recipe& a, const Recipe& b) {
    return foodNameBefore(a.food.get(FoodItemRecord::ItemName), b.food.get(FoodItemRecord::ItemName));
  });
  Pending pending{"save", oldName, recipe.name, recipe.food, n != 0 ? bank_.item(n) : FoodItemRecord()};
  return change(pending, std::move(before), [&] {
    if (hook) hook(RecipeStep::PendingWritten);
    std::function<void()> between;
    if (hook) between = [&hook] { hook(RecipeStep::ItemsReplaced); };
    const long placed = n != 0 ? bank_.replace(n, recipe.food, between) : bank_.add(recipe.food, between);
    if (hook) hook(RecipeStep::FoodBankWritten);
    return placed;
  });
}

void RecipeBook::remove(const std::string& name, const RecipeStepHook& hook) {
  checkUnchanged();
  std::vector<Recipe> before = recipes_;
  const long at = indexOf(name);
  if (at >= 0) recipes_.erase(recipes_.begin() + at);
  const long n = bank_.findName(name);
  Pending pending{"remove", name, "", n != 0 ? bank_.item(n) : FoodItemRecord(), {}};
  change(pending, std::move(before), [&] {
    if (hook) hook(RecipeStep::PendingWritten);
    if (n != 0) {
      std::function<void()> between;
      if (hook) between = [&hook] { hook(RecipeStep::ItemsReplaced); };
      bank_.remove(n, between);
    }
    if (hook) hook(RecipeStep::FoodBankWritten);
    return 0L;
  });
}

}  // namespace mw
