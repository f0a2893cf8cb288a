#pragma once
// One data set as a program works on it: its name, the owner of its meal
// file, its food bank (with the names the pickers list), its recipes, its
// goals and its notes. A program makes it once, when it starts on a data set, and hands it
// by reference to every screen; the files are found through it, never again
// from the name.
#include <optional>
#include <string>

#include "store/day_notes_file.h"
#include "store/food_bank.h"
#include "store/goals.h"
#include "store/meal_file.h"
#include "store/recipe_book.h"

namespace mw {

class DataSet {
 public:
  explicit DataSet(std::string name);
  DataSet(const DataSet&) = delete;  // screens hold on to its parts
  DataSet& operator=(const DataSet&) = delete;

  const std::string& name() const { return name_; }

  // The owner of <name>.mfl for the run: every reader of the meal file goes
  // through it, and every writer but the sort, which writes the sorted file
  // as a FileChange of its own and hands the owner what it wrote.
  MealFile& meals() { return meals_; }

  // The food bank read from its files now, with the pair check of every
  // reader (repaired() tells that .dsc was rebuilt): a screen opens it once
  // and works on it. The object stays the same, so what holds on to it
  // sees the new reading.
  FoodBank& foodBank();
  // Record n of the food bank at the moment of use: served from the last
  // reading while neither file changed since it (changedElsewhere), else
  // read again. When that reading had to rebuild .dsc (or n is no longer a
  // record) the names the user chose from were not those of .hfl, and
  // nothing is returned.
  std::optional<FoodItemRecord> checkedFoodItem(long n);

  // The recipes read now, over the food bank as last read (read first when
  // it was not yet): a change cut short is finished, on the food bank too.
  // Errors as RecipeBook's.
  RecipeBook& recipes();

  // The notes of its dates (<name>.nts), held for the run: every meal-day
  // screen shows one.
  DayNotesFile& notes() { return notes_; }

  // The goals as the file holds them now; the defaults when it is missing.
  GoalsRead goals() const { return readGoals(name_); }
  void saveGoals(const Goals& goals) const { writeGoals(name_, goals); }
  // The same, refused (error 75) when the file is no longer the one `read`.
  void saveGoals(const Goals& goals, const GoalsRead& read) const { writeGoals(name_, goals, read); }

 private:
  std::string name_;
  MealFile meals_;
  DayNotesFile notes_;
  std::optional<FoodBank> bank_;
  std::optional<RecipeBook> recipes_;
};

}  // namespace mw
