// A small program for the kill test of a recipe save: "setup" makes the
// data set diet in the current folder (three foods, the recipe Soup),
// "save" renames Soup to Broth with new values, and "state" reads both
// files as the next reader does and prints what they hold, failing when
// they disagree.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/error.h"
#include "store/food_bank.h"
#include "store/recipe_book.h"

namespace {

mw::FoodItemRecord food(const std::string& name, const std::string& calories) {
  mw::FoodItemRecord r;
  r.set(mw::FoodItemRecord::ItemName, name);
  r.set(mw::FoodItemRecord::ServingUnit, "cup");
  r.set(mw::FoodItemRecord::ServingSize, " 1");
  r.set(mw::FoodItemRecord::Calories, " " + calories);
  return r;
}

mw::Recipe recipe(const std::string& name, const std::string& calories, const std::string& amount) {
  mw::Recipe r;
  r.name = name;
  r.unit = "bowl";
  r.servings = "2";
  r.food = food(name, calories);
  r.ingredients.push_back({amount, food("Bean", "50")});
  r.ingredients.push_back({amount, food("Rice", "200")});
  return r;
}

int state() {
  mw::FoodBank bank("diet");
  mw::RecipeBook book(bank);
  int disagree = 0;
  for (const mw::Recipe& r : book.recipes()) {
    const long n = bank.findName(r.name);
    const std::string cal = mw::stripBlanks(r.food.get(mw::FoodItemRecord::Calories));
    std::printf("recipe %s=%s/%zu ", r.name.c_str(), cal.c_str(), r.ingredients.size());
    if (n == 0 || mw::stripBlanks(bank.item(n).get(mw::FoodItemRecord::Calories)) != cal) disagree = 1;
  }
  for (long n = 1; n <= bank.count(); ++n)
    std::printf("food %s=%s ", bank.name(n).c_str(),
                mw::stripBlanks(bank.item(n).get(mw::FoodItemRecord::Calories)).c_str());
  std::printf("\n");
  // The first reader left nothing to repair for a second one.
  mw::FoodBank again("diet");
  if (again.repaired()) disagree = 1;
  return disagree;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "setup") {
      mw::FoodBank bank("diet");
      bank.addAll({food("Bean", "50"), food("Rice", "200"), food("Salt", "0")});
      mw::RecipeBook book(bank);
      book.save(recipe("Soup", "125", "1"), "");
      return 0;
    }
    if (mode == "save") {
      mw::FoodBank bank("diet");
      mw::RecipeBook book(bank);
      book.save(recipe("Broth", "250", "2"), "Soup");
      return 0;
    }
    if (mode == "state") return state();
    std::fprintf(stderr, "usage: recipe_save_driver setup|save|state\n");
    return 2;
  } catch (const mw::Error& e) {
    std::fprintf(stderr, "error %d %s\n", e.number(), e.detail().c_str());
    return 3;
  }
}
