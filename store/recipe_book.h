#pragma once
// The recipes of a data set, kept in <name>.rcp beside its food bank: for
// each recipe its name, unit and number of servings, the food it is stored
// as (the values of one serving, as written into the food bank) and its
// ingredients, each with the amount used and the food as it was when the
// recipe was last worked out, so that an ingredient later removed from the
// food bank keeps its values.
//
// The file is comma-separated text: a "recipe" row, then its "ingredient"
// rows. A save or a removal is one FileChange (store/file_change.h) of both
// food-bank files and the recipe file, renamed in that order: a full disk
// while the new files are staged leaves all three as they were, and a run
// cut short after the change's intent is whole is finished by the next
// start, so the three are always all old or all new.
//
// Older runs wrote a "pending" row first, naming the change: the recipe,
// the exact food it writes (or removes) and the food it replaces. A reader
// that finds one finishes the change only while that still holds (the
// recipe file as the change left it, the food bank's food as it was before
// or already as after), else names the row and drops it; so a row can
// change nothing but the recipe's own food.
#include <functional>
#include <optional>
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

// Where a save or a removal can be cut short once its intent is whole: after
// the rename of each of its files. The tests interrupt there.
enum class RecipeStep { ItemsRenamed, NamesRenamed, RecipesRenamed };
using RecipeStepHook = std::function<void(RecipeStep)>;

class RecipeBook {
 public:
  // Reads the recipe file of `bank`'s data set (a missing file holds no
  // recipes) and finishes a change that was cut short, on `bank` too. A row
  // that cannot be read is error 62 naming the line.
  explicit RecipeBook(FoodBank& bank);

  // When the reader found a pending change it could not finish (the files
  // are not as that change left them): what it was, for the user, in lines
  // of at most 46 characters; the row is dropped and nothing else changed.
  const std::vector<std::string>& droppedChange() const { return dropped_; }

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
    FoodItemRecord food;      // the food the change writes (save) or removes
    FoodItemRecord replaces;  // save: the recipe's food it replaces (blank name for none)
  };
  // Rewrites the recipe file from what is held (no pending row).
  void write() const;
  long apply(const Pending& pending);
  long indexOf(const std::string& name) const;
  // Writes `recipes` and the food bank as `food` holds it (unchanged when
  // none), one change of the three files; holds both once it is made, and
  // neither if it fails.
  void change(std::vector<Recipe> recipes, std::optional<FoodBank::Staged> food, const RecipeStepHook& hook);
  void checkUnchanged() const;

  FoodBank& bank_;
  std::vector<Recipe> recipes_;
  std::vector<std::string> dropped_;
  // Written by write(), which changes no recipe.
  mutable FileAsRead read_;
};

}  // namespace mw
