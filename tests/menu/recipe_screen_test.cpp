#include "menu/recipe_screen.h"

#include <gtest/gtest.h>

#include "menu/food_bank_open.h"
#include "menu/food_bank_screen.h"
#include "store/data_set.h"
#include "store/file_change.h"
#include "store/files.h"
#include "store/food_form.h"
#include "store/recipe_book.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

namespace key = mw::key;
using mw::FoodItemRecord;
using mw::HeadlessConsole;
using mwtest::TempFolder;

FoodItemRecord food(std::vector<std::string> texts) {
  mw::FoodForm f = mw::newFoodForm();
  for (std::size_t i = 0; i < texts.size(); ++i) f.text[i] = texts[i];
  return mw::recordFromForm(f);
}

// Bread, Milk and Rice; Liver has 100% vitamin A an ounce.
void givenBank() {
  mw::FoodBank bank("diet");
  bank.addAll({food({"Bread", "slice", "2", "150", "1", "0", "230"}),
               food({"Milk", "cup", "1", "150", "5", "20", "120"}), food({"Rice", "cup", "1", "200"}),
               food({"Liver", "oz", "1", "50", "0", "0", "0", "0", "0", "0", "0", "100"})});
}

void run(HeadlessConsole& con) {
  mw::DataSet dataSet("diet");
  try {
    mw::FoodBankScreen(con, dataSet);
  } catch (const mw::ScriptExhausted&) {
  }
  EXPECT_EQ(con.keysLeft(), 0u) << "every key was read";
}

bool shown(const HeadlessConsole& con, const std::string& text) {
  for (int r = 1; r <= 25; ++r)
    if (con.rowText(r).find(text) != std::string::npos) return true;
  return false;
}

std::string field(const mw::FoodBank& bank, const std::string& name, mw::Field f) {
  const long n = bank.findName(name);
  return n == 0 ? "missing" : mw::stripBlanks(bank.item(n).get(f));
}

// F3, the name, unit and servings, then each ingredient: Ins, its first
// letters, Enter, the amount, Enter.
HeadlessConsole& makeRecipe(HeadlessConsole& con, const std::string& name, const std::string& servings,
                            const std::vector<std::pair<std::string, std::string>> ingredients) {
  con.press(key::F3).type(name + "\rbowl\r" + servings + "\r");
  for (const auto& [letters, amount] : ingredients) con.press(key::Ins).type(letters + "\r" + amount + "\r");
  return con;
}

// A recipe made on the screen is a food of the bank with the values of one
// serving, and the recipe file holds it with its ingredients.
TEST(RecipeScreen, MakesARecipeFromFoodsOfTheBank) {
  TempFolder tmp;
  givenBank();
  HeadlessConsole con;
  makeRecipe(con, "Milk toast", "2", {{"br", "3"}, {"mi", "1"}});
  // Before saving: the lines and what one serving comes to.
  con.press(key::Esc).type("N");
  run(con);
  EXPECT_EQ(con.text(12, 2, 49), "Bread                     3        slice      225");
  EXPECT_EQ(con.text(13, 2, 49), "Milk                      1        cup        150");
  EXPECT_TRUE(shown(con, "One serving:  Calories 187.5   Sat. fat 3.5   Sodium 232.5"));
  EXPECT_FALSE(mw::fileExists("diet.rcp")) << "nothing written before F10";

  HeadlessConsole again;
  // ";" blanks the name typed so far, as F1 does in every input.
  makeRecipe(again, "Soup;Milk toast", "2", {{"br", "3"}, {"mi", "1"}}).press(key::F10);

  run(again);
  mw::FoodBank bank("diet");
  EXPECT_EQ(field(bank, "Milk toast", FoodItemRecord::Calories), "187.5");
  EXPECT_EQ(field(bank, "Milk toast", FoodItemRecord::SatFat), "3.5");  // (2 + 5) / 2
  EXPECT_EQ(field(bank, "Milk toast", FoodItemRecord::ServingUnit), "bowl");
  EXPECT_EQ(field(bank, "Milk toast", FoodItemRecord::ServingSize), "1");
  mw::RecipeBook book(bank);
  ASSERT_NE(book.find("Milk toast"), nullptr);
  EXPECT_EQ(book.find("Milk toast")->servings, "2");
  ASSERT_EQ(book.find("Milk toast")->ingredients.size(), 2u);
  EXPECT_EQ(book.find("Milk toast")->ingredients[0].amount, "3");
  // Back on the list, the bar on the recipe, which says what it is.
  EXPECT_EQ(again.text(6, 2, 10), "Milk toast");
  EXPECT_EQ(again.screen().cell(6, 2).attr, 0x71);
  EXPECT_TRUE(shown(again, "A recipe: <ENTER> opens it."));

  // An accented name, as the food form takes it.
  HeadlessConsole accented;
  makeRecipe(accented, "Cr\x88pe", "1", {{"br", "1"}}).press(key::F10);
  run(accented);
  EXPECT_EQ(field(mw::FoodBank("diet"), "Cr\x88pe", FoodItemRecord::Calories), "75");
  EXPECT_EQ(accented.text(6, 2, 5), "Cr\x88pe");
}

// Enter on a recipe opens it with its ingredients as the food bank has them
// now: a changed food changes the recipe when it is saved again, a removed
// one keeps its values; the form says what became of each, counted, and
// nothing of ingredients added since. Meal lines keep their values.
TEST(RecipeScreen, ReopenedRecipeIsWorkedOutAgain) {
  struct Case {
    std::string change;
    const char* calories;  // of one serving after F10
    const char* note;      // on the note row
    const char* breadMark;
    const char* milkMark;
  };
  const std::string none(20, ' ');
  for (const Case& c : {
           Case{"bread changed", "225", " 1 ingredient has changed: F10 saves the new values.", "new values", ""},
           Case{"milk removed", "187.5", " 1 ingredient removed: values kept: it is no longer in the food bank.", "",
                "removed: values kept"},
           Case{"both", "225", " 1 ingredient changed (F10 saves the new values), 1 removed: values kept.",
                "new values", "removed: values kept"},
           Case{"nothing", "187.5", "", "", ""},
       }) {
    TempFolder tmp;
    givenBank();
    HeadlessConsole made;
    makeRecipe(made, "Milk toast", "2", {{"br", "3"}, {"mi", "1"}}).press(key::F10);
    run(made);
    TempFolder::write("diet.mfl", "a meal line stays as it is");
    {
      mw::FoodBank bank("diet");
      if (c.change == "bread changed" || c.change == "both")
        bank.replace(bank.findName("Bread"), food({"Bread", "slice", "2", "200"}));
      if (c.change == "milk removed" || c.change == "both") bank.remove(bank.findName("Milk"));
    }
    HeadlessConsole con;
    con.type("milk t").press(key::Enter);
    run(con);
    EXPECT_TRUE(shown(con, "C H A N G E   A   R E C I P E")) << c.change;
    std::string note = c.note;
    note.resize(80, ' ');
    EXPECT_EQ(con.rowText(20), note) << c.change;
    std::string bread = c.breadMark, milk = c.milkMark;
    bread.resize(20, ' ');
    milk.resize(20, ' ');
    EXPECT_EQ(con.text(12, 53, 20), bread) << c.change;
    EXPECT_EQ(con.text(13, 53, 20), milk) << c.change;

    HeadlessConsole save;
    save.type("milk t").press(key::Enter).press(key::F10);
    run(save);
    mw::FoodBank bank("diet");
    EXPECT_EQ(field(bank, "Milk toast", FoodItemRecord::Calories), c.calories) << c.change;
    EXPECT_EQ(TempFolder::read("diet.mfl"), "a meal line stays as it is");
  }
  // An ingredient added to a reopened recipe changes what a serving comes
  // to, and the form says nothing of changes.
  TempFolder tmp;
  givenBank();
  HeadlessConsole made;
  makeRecipe(made, "Milk toast", "2", {{"br", "3"}, {"mi", "1"}}).press(key::F10);
  run(made);
  HeadlessConsole added;
  added.type("milk t").press(key::Enter).press(key::Ins).type("ri\r1\r");
  run(added);
  EXPECT_EQ(added.text(14, 2, 4), "Rice");
  EXPECT_TRUE(shown(added, "One serving:  Calories 287.5")) << "(450 + 150 + 200) / 2";
  EXPECT_EQ(added.rowText(20), std::string(80, ' '));
  EXPECT_EQ(added.text(14, 53, 20), none);
}

// A value of one serving too wide for its field is named on the form and
// nothing is written; the recipe can then be mended and saved.
TEST(RecipeScreen, ValuesThatDoNotFitAreRefusedBeforeAnythingIsWritten) {
  TempFolder tmp;
  givenBank();
  const std::string hfl = TempFolder::read("diet.hfl"), dsc = TempFolder::read("diet.dsc");
  HeadlessConsole con;
  makeRecipe(con, "Pate", "1", {{"li", "120"}}).press(key::F10);
  run(con);
  EXPECT_EQ(
      con.rowText(22).substr(0, 79),
      std::string("  One serving does not fit: Vitamin A (%): at most 4 characters fit (it has 5).").substr(0, 79));
  EXPECT_EQ(con.screen().cell(22, 3).attr, 0x47);
  EXPECT_EQ(TempFolder::read("diet.hfl"), hfl);
  EXPECT_EQ(TempFolder::read("diet.dsc"), dsc);
  EXPECT_FALSE(mw::fileExists("diet.rcp"));

  // Enter on the ingredient changes its amount; then it fits.
  HeadlessConsole mended;
  makeRecipe(mended, "Pate", "1", {{"li", "120"}}).press(key::F10).press(key::Enter).type("2\r").press(key::F10);
  run(mended);
  mw::FoodBank bank("diet");
  EXPECT_EQ(field(bank, "Pate", FoodItemRecord::VitaminA), "200");
}

// Del on a recipe removes its food and the recipe with it; the picker does
// not offer a recipe as its own ingredient.
TEST(RecipeScreen, RemovedRecipeGoesFromBothFilesAndIsNoIngredientOfItself) {
  TempFolder tmp;
  givenBank();
  HeadlessConsole con;
  makeRecipe(con, "Rice bowl", "1", {{"ri", "1"}}).press(key::F10);
  run(con);
  HeadlessConsole own;
  own.type("rice b").press(key::Enter).press(key::Ins).type("rice b\r");
  run(own);
  EXPECT_TRUE(shown(own, "A recipe cannot be an ingredient of itself."));
  EXPECT_FALSE(shown(own, "go into the recipe"));

  HeadlessConsole asked;
  asked.type("rice b").press(key::Del);
  run(asked);
  EXPECT_TRUE(shown(asked, "Remove this recipe from the food bank?"));
  EXPECT_NE(mw::FoodBank("diet").findName("Rice bowl"), 0) << "nothing removed before the answer";

  HeadlessConsole del;
  del.type("rice b").press(key::Del).type("Y");
  run(del);
  mw::FoodBank bank("diet");
  EXPECT_EQ(bank.findName("Rice bowl"), 0);
  EXPECT_NE(bank.findName("Rice"), 0);
  EXPECT_TRUE(mw::RecipeBook(bank).recipes().empty());
}

}  // namespace

namespace {

// Every screen of the menu opens the food bank through OpenFoodBank, which
// finishes a recipe save that was cut short before the screen can change
// the food bank (the food bank's opening finishes the change); an
// unreadable recipe file does not stop those screens.
TEST(RecipeScreen, OpeningTheFoodBankFinishesACutSave) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  givenBank();
  {
    mw::FoodBank bank("diet");
    mw::RecipeBook book(bank);
    mw::Recipe r;
    r.name = "Rice bowl";
    r.unit = "bowl";
    r.servings = "1";
    r.food = food({"Rice bowl", "bowl", "1", "200"});
    r.ingredients.push_back({"1", bank.item(bank.findName("Rice"))});
    struct Cut {};
    try {
      book.save(r, "", [](mw::RecipeStep) { throw Cut{}; });
    } catch (const Cut&) {
    }
  }
  EXPECT_TRUE(mw::fileExists(mw::FileChangeIntent)) << "cut with the change recorded, not finished";
  HeadlessConsole con;
  const mw::FoodBank bank = mw::OpenFoodBank(con, dataSet);
  EXPECT_EQ(field(bank, "Rice bowl", FoodItemRecord::Calories), "200");
  EXPECT_EQ(TempFolder::read("diet.rcp").find("pending"), std::string::npos);

  TempFolder::write("diet.rcp", "not a recipe\r\n");
  EXPECT_EQ(mw::OpenFoodBank(con, dataSet).count(), bank.count());
  // Named as the food bank opens, before any key (F3 or Enter on a food).
  HeadlessConsole list;
  run(list);
  EXPECT_TRUE(shown(list, "The recipe file cannot be read:"));
  EXPECT_TRUE(shown(list, "recipe's food opens as a plain food."));
  EXPECT_TRUE(shown(list, "diet.rcp line 1"));
  EXPECT_EQ(TempFolder::read("diet.rcp"), "not a recipe\r\n");
}

// A pending row the files do not bear out is named as the food bank opens,
// and the plain food it names stays.
TEST(RecipeScreen, APendingRowThatDoesNotHoldIsNamedAtTheOpen) {
  TempFolder tmp;
  givenBank();
  TempFolder::write("diet.rcp", "pending,remove,Rice,\r\n");
  HeadlessConsole con;
  run(con);
  EXPECT_TRUE(shown(con, "A recipe change that was cut short"));
  EXPECT_TRUE(shown(con, "(removing the recipe Rice)"));
  EXPECT_NE(mw::FoodBank("diet").findName("Rice"), 0);
  EXPECT_EQ(TempFolder::read("diet.rcp"), "");
}

}  // namespace
