#pragma once
// The recipes of a data set, kept in <name>.rcp beside its food bank: for
// each recipe its name, unit and number of servings, the food it is stored
// as (the values of one serving, as written into the food bank) and its
// ingredients, each with the amount used and the food as it was when the
// recipe was last worked out, so that an ingredient later removed from the
// food bank keeps its values.
//
// The file is comma-separated text: a "recipe" row, then its "ingredient"
// rows. A save writes three things one after another, each whole: the
// recipe file with a "pending" row naming the change, the food bank, and
// the recipe file without it. A reader that finds the pending row makes the
// food bank agree with the recipe file and drops the row, so an
// interruption anywhere leaves both old, both new, or brought to new by the
// next reader.
#include <functional>
#include <string>
#include <vector>

#include "store/file_as_read.h"
#include "store/food_bank.h"
#include "store/records.h"

namespace mw {

struct Ingredient {
  std::string amount;  // as typed, in the food's own unit
  // The food as last used: its name, unit, serving size and values.
  FoodItemRecord food;
  std::string name() const;  // the food's name without its padding
};

struct Recipe {
  std::string name, unit, servings;  // as typed
  std::vector<Ingredient> ingredients;
  // The food the recipe is stored as in the food bank.
  FoodItemRecord food;
};

// The recipe file of a data set.
inline std::string recipeFile(const std::string& dataSet) { return dataSet + ".rcp"; }

// Where a save or a removal can be cut short; the tests interrupt there.
enum class RecipeStep { PendingWritten, ItemsReplaced, FoodBankWritten };
using RecipeStepHook = std::function<void(RecipeStep)>;

class RecipeBook {
 public:
  // Reads the recipe file of `bank`'s data set (a missing file holds no
  // recipes) and finishes a change that was cut short, on `bank` too. A row
  // that cannot be read is error 62 naming the line.
  explicit RecipeBook(FoodBank& bank);

  const std::vector<Recipe>& recipes() const { return recipes_; }
  // The recipe stored as the food named `name` (letter case of a to z
  // ignored, as the food bank compares names), or nullptr.
  const Recipe* find(const std::string& name) const;

  // Whether the recipe file or the food bank is no longer the one read or
  // last written here (another machine's version came in).
  bool changedElsewhere() const { return read_.changed() || bank_.changedElsewhere(); }

  // Writes `recipe` (replacing the recipe named `oldName`, "" for a new
  // one) and its food into the food bank; returns the food's record number.
  long save(const Recipe& recipe, const std::string& oldName, const RecipeStepHook& hook = {});
  // Removes the recipe named `name` and its food. Both are error 75 before
  // anything is written when either file changed elsewhere.
  void remove(const std::string& name, const RecipeStepHook& hook = {});

 private:
  struct Pending {
    std::string action;  // "save" or "remove"; "" when nothing is pending
    std::string oldName, newName;
  };
  void write(const Pending& pending) const;
  long apply(const Pending& pending);
  long indexOf(const std::string& name) const;
  void checkUnchanged() const;

  FoodBank& bank_;
  std::vector<Recipe> recipes_;
  // Written by write(), which changes no recipe.
  mutable FileAsRead read_;
};

}  // namespace mw
