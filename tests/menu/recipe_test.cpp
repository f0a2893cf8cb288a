#include "menu/recipe.h"

#include <gtest/gtest.h>

#include "store/food_form.h"
#include "support/temp_folder.h"

namespace {

using mw::FoodForm;
using mw::FoodItemRecord;
using mw::Recipe;
using mw::RecipeProblem;
using mwtest::TempFolder;

// A food by its form texts: name, unit, serving size, then values in the
// screens' order (Calories, SatFat, Cholesterol, Sodium, Fiber, Sugars,
// Protein, Carbohydrates, VitaminA, VitaminC, ...); the rest are 0.
FoodItemRecord food(std::vector<std::string> texts) {
  FoodForm f = mw::newFoodForm();
  for (std::size_t i = 0; i < texts.size(); ++i) f.text[i] = texts[i];
  return mw::recordFromForm(f);
}

const FoodItemRecord Bread = food({"Bread", "slice", "2", "150", "1", "0", "230", "2", "3", "4", "12.5", "10", ".1%"});
const FoodItemRecord Milk = food({"Milk", "cup", "1", "150", "5", "20", "120", "0", "12", "8", "12", "10", "4"});
const FoodItemRecord Five = food({"Five", "g", "2", "5"});
const FoodItemRecord Seven = food({"Seven", "g", "2", "7"});
const FoodItemRecord Liver = food({"Liver", "oz", "1", "50", "0", "0", "0", "0", "0", "0", "0", "100"});
const FoodItemRecord Sweet = food({"Sweet", "g", "1", "2000"});
const FoodItemRecord NoSize = [] {
  FoodItemRecord r = food({"Odd", "g", "1", "10"});
  r.set(FoodItemRecord::ServingSize, "  ");
  return r;
}();

Recipe recipeOf(const std::string& servings, std::vector<std::pair<FoodItemRecord, std::string>> parts,
                const std::string& name = "Stew", const std::string& unit = "bowl") {
  Recipe r;
  r.name = name;
  r.unit = unit;
  r.servings = servings;
  for (auto& [f, amount] : parts) r.ingredients.push_back({amount, f});
  return r;
}

std::string values(const FoodItemRecord& f) {
  std::string out;
  for (mw::Field field : mw::FoodNutrientFields) out += "[" + f.get(field) + "]";
  return out;
}

// One serving is the ingredients as meal lines (amount over serving size,
// times the values, each rounded half to even), summed, over the servings;
// written with as many of two decimals as fit.
TEST(Recipe, ValuesOfOneServingFromTheIngredients) {
  TempFolder tmp;
  mw::FoodBank bank("diet");
  struct Case {
    const char* what;
    Recipe recipe;
    std::vector<std::string> fields;  // the fourteen field texts
  };
  const std::vector<Case> cases{
      // Bread 3 slices: factor 1.5 (225 calories, SatFat 1.5 -> 2, Sugars 4.5
      // -> 4, Carbohydrates 18.75 -> 19, the VitaminC marker 0); Milk 1 cup;
      // three servings. 8.33 fills the four characters of VitaminA.
      {"two foods over three servings",
       recipeOf("3", {{Bread, "3"}, {Milk, "1"}}),
       {" 125", " 2.33", " 6.67", " 155", " 1", " 5.33", " 4.67", " 10.33", "8.33", "1.33", " 0", " 0", " 0", " 0"}},
      {"halves round to even per ingredient, before the sum",
       recipeOf("1", {{Five, "1"}, {Seven, "1"}}),
       {" 6", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0"}},
      {"a value fills its field without the blank, then with fewer decimals",
       recipeOf("3", {{Sweet, "1.852"}}),  // 3704 / 3 = 1234.666...
       {"1234.7", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0"}},
      {"a decimal number of servings, below one",
       recipeOf(".5", {{Milk, "1"}}),
       {" 300", " 10", " 40", " 240", " 0", " 24", " 16", " 24", " 20", " 8", " 0", " 0", " 0", " 0"}},
  };
  for (const Case& c : cases) {
    const mw::WorkedRecipe w = mw::workOutRecipe(c.recipe, bank, 0);
    ASSERT_TRUE(w.problem.ok()) << c.what << ": " << w.problem.message;
    std::string expected;
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      std::string t = c.fields[i];
      t.resize(static_cast<std::size_t>(mw::FoodNutrientFields[i].width), ' ');
      expected += "[" + t + "]";
    }
    EXPECT_EQ(values(w.food), expected) << c.what;
    EXPECT_EQ(w.food.get(FoodItemRecord::ItemName), "Stew                     ");
    EXPECT_EQ(w.food.get(FoodItemRecord::ServingUnit), "bowl   ");
    EXPECT_EQ(w.food.get(FoodItemRecord::ServingSize), " 1      ");
  }
}

TEST(Recipe, ValueTextTakesTheDecimalsThatFit) {
  struct Case {
    double value;
    int width;
    const char* text;
  };
  for (const Case& c :
       {Case{0.25, 4, ".25"}, Case{12.5, 4, "12.5"}, Case{2.0 / 3, 6, ".67"}, Case{0, 6, "0"}, Case{999.5, 4, "1000"},
        Case{999.25, 6, "999.25"}, Case{12.125, 6, "12.12"}, Case{12.375, 6, "12.38"}, Case{-1.5, 6, "-1.5"},
        Case{10000, 4, "10000"}, Case{32767, 6, "32767"}})
    EXPECT_EQ(mw::servingValueText(c.value, c.width), c.text) << c.value << " in " << c.width;
}

// What cannot be stored is refused with the field or ingredient named.
TEST(Recipe, RefusalsNameWhatIsWrong) {
  TempFolder tmp;
  mw::FoodBank bank("diet");
  bank.add(Milk);
  struct Case {
    Recipe recipe;
    RecipeProblem::Where where;
    const char* says;
  };
  const std::vector<Case> cases{
      {recipeOf("1", {{Milk, "1"}}, ""), RecipeProblem::Name, "Food name: type 1 to 25 characters."},
      {recipeOf("1", {{Milk, "1"}}, "MILK"), RecipeProblem::Name, "the food bank already holds this name"},
      {recipeOf("1", {{Milk, "1"}}, std::string(26, 'x')), RecipeProblem::Name, "(it has 26)"},
      {recipeOf("1", {{Milk, "1"}}, "Stew", "portions"), RecipeProblem::Unit, "Serving unit: type 1 to 7"},
      {recipeOf("0", {{Milk, "1"}}), RecipeProblem::Servings, "Servings: type a number above 0"},
      {recipeOf("two", {{Milk, "1"}}), RecipeProblem::Servings, "Servings"},
      {recipeOf("1234567", {{Milk, "1"}}), RecipeProblem::Servings, "at most 6 characters"},
      {recipeOf("4", {}), RecipeProblem::Ingredients, "Add an ingredient"},
      {recipeOf("1", {{NoSize, "1"}}), RecipeProblem::Ingredients, "Odd has a serving size of 0"},
      {recipeOf("1", {{Milk, "300"}}), RecipeProblem::Ingredients, "Milk: 300 gives values beyond 32,767"},
      {recipeOf("1", {{Milk, "1"}}, "milk"), RecipeProblem::Name, "already holds"},
      {recipeOf("1", {{food({"Stew", "g", "1", "5"}), "1"}}), RecipeProblem::Ingredients,
       "Stew cannot be an ingredient of itself."},
      // 100% times 120 ounces is 12,000%: four characters hold at most 9,999.
      {recipeOf("1", {{Liver, "120"}}), RecipeProblem::Values,
       "One serving does not fit: Vitamin A (%): at most 4 characters fit (it has 5)."},
      // Each ingredient fits 16 bits, the sum need not; the field holds six characters.
      {recipeOf("1", std::vector<std::pair<FoodItemRecord, std::string>>(32, {Sweet, "16"})), RecipeProblem::Values,
       "Calories: at most 6 characters fit (it has 7)."},
  };
  for (const Case& c : cases) {
    const mw::WorkedRecipe w = mw::workOutRecipe(c.recipe, bank, 0);
    EXPECT_EQ(w.problem.where, c.where) << c.says << " / " << w.problem.message;
    EXPECT_NE(w.problem.message.find(c.says), std::string::npos) << w.problem.message;
  }
  // The recipe's own food keeps its name when it is the one being changed.
  EXPECT_TRUE(mw::workOutRecipe(recipeOf("1", {{Bread, "1"}}, "Milk"), bank, bank.findName("Milk")).problem.ok());
}

// Reopened, each ingredient still in the food bank takes its present
// values; one that was removed keeps those it had; each says which.
TEST(Recipe, RefreshTakesPresentValuesAndKeepsThoseOfRemovedFoods) {
  TempFolder tmp;
  mw::FoodBank bank("diet");
  bank.add(food({"Bread", "slice", "2", "200"}));
  const FoodItemRecord Rice = food({"Rice", "cup", "1", "200"});
  bank.add(Rice);
  Recipe r = recipeOf("2", {{Bread, "2"}, {Milk, "1"}, {Rice, "1"}});
  using News = mw::IngredientNews;
  EXPECT_EQ(mw::refreshIngredients(r, bank), (std::vector<News>{News::Changed, News::Removed, News::Same}));
  EXPECT_EQ(mw::stripBlanks(r.ingredients[0].food.get(FoodItemRecord::Calories)), "200");
  EXPECT_EQ(r.ingredients[1].food.bytes(), Milk.bytes());
  const mw::WorkedRecipe w = mw::workOutRecipe(r, bank, 0);
  ASSERT_TRUE(w.problem.ok()) << w.problem.message;
  EXPECT_EQ(mw::stripBlanks(w.food.get(FoodItemRecord::Calories)), "275") << "(200 + 150 + 200) / 2";
}

TEST(Recipe, AmountsAreNumbersAboveZero) {
  for (const char* ok : {"1", "0.5", ".25", " 2 ", "100"}) EXPECT_TRUE(mw::isIngredientAmount(ok)) << ok;
  for (const char* bad : {"", "0", "0.0", "-1", "abc", "1/2", "1e3", "."})
    EXPECT_FALSE(mw::isIngredientAmount(bad)) << bad;
}

}  // namespace
