#include "menu/food_bank_screen.h"

#include <algorithm>
#include <optional>

#include "base/error.h"
#include "menu/food_bank_open.h"
#include "menu/food_form_screen.h"
#include "menu/food_list_page.h"
#include "menu/food_message.h"
#include "menu/food_screen_frame.h"
#include "menu/food_usda_screen.h"
#include "menu/recipe_screen.h"
#include "store/food_bank.h"
#include "store/recipe_book.h"
#include "terminal/keys.h"
#include "ui/changed_elsewhere.h"
#include "ui/char_run.h"
#include "ui/choice.h"
#include "ui/list_frame.h"
#include "ui/list_widget.h"
#include "ui/message_box.h"

namespace mw {

namespace {

constexpr ListLayout Page = FoodListPage;
constexpr int PanelColumn = 31;
constexpr int SearchRow = 9;
constexpr int DetailRow = 19;
constexpr std::size_t MaxLetters = 25;

struct ListState {
  DataSet& dataSet;
  FoodBank& bank;  // the data set's
  ListWidget list;
  std::string letters;  // typed since the bar last moved
  // The recipes, or why the recipe file could not be read (then recipes
  // cannot be made or opened, and the file is left as it is).
  RecipeBook* recipes = nullptr;
  std::string recipeProblem;

  ListState(Screen& s, DataSet& set, FoodBank& opened) : dataSet(set), bank(opened), list(FoodListOf(s, bank)) {
    openRecipes();
  }
  ListState(const ListState&) = delete;  // the list and the recipe book hold on to `bank`
  ListState& operator=(const ListState&) = delete;
  const ListCursor& cursor() const { return list.cursor(); }
  const Recipe* recipeUnderBar() const {
    return recipes && !cursor().empty() ? recipes->find(bank.name(cursor().current())) : nullptr;
  }
  void reopen(long record) {
    list.recount(bank.count());
    list.openAt(record);
  }
  void openRecipes() {
    recipes = nullptr;
    recipeProblem.clear();
    try {
      recipes = &dataSet.recipes();
    } catch (const Error& e) {
      if (e.number() != err::InputPastEnd) throw;
      recipeProblem = e.detail();
    }
  }
  // The food bank and its recipes read again (another machine's version
  // came in), the bar near where it was.
  void reread(Console& console) {
    const long at = cursor().empty() ? 1 : cursor().current();
    recipes = nullptr;
    OpenFoodBank(console, dataSet);  // into `bank`, the same object
    openRecipes();
    reopen(std::min(at, std::max(bank.count(), 1L)));
  }
};

void drawDetails(Screen& s, const ListState& st) {
  for (int r = DetailRow; r <= DetailRow + 2; ++r) s.writeAt(r, PanelColumn, std::string(48, ' '), 7, 1);
  if (st.cursor().empty()) {
    s.writeAt(DetailRow, PanelColumn, "The food bank is empty: <INS> adds a food.", 7, 1);
  } else {
    const FoodItemRecord& f = st.bank.item(st.cursor().current());
    s.writeAt(DetailRow, PanelColumn,
              "Serving   " + stripBlanks(f.get(FoodItemRecord::ServingSize)) + " " +
                  stripBlanks(f.get(FoodItemRecord::ServingUnit)),
              7, 1);
    s.writeAt(DetailRow + 1, PanelColumn, "Calories  " + stripBlanks(f.get(FoodItemRecord::Calories)), 7, 1);
    if (st.recipeUnderBar()) s.writeAt(DetailRow + 2, PanelColumn, "A recipe: <ENTER> opens it.", 7, 1);
  }
  std::string count = std::to_string(st.bank.count()) + (st.bank.count() == 1 ? " food" : " foods");
  count.resize(20, ' ');
  s.writeAt(24, 2, count, 7, 1);
}

void drawSearch(Screen& s, const ListState& st) {
  std::string shown = st.letters;
  shown.resize(MaxLetters + 1, ' ');
  s.writeAt(SearchRow, PanelColumn + 2, shown, 1, 7);
}

void drawPage(Screen& s, const ListState& st) {
  st.list.drawPage();
  drawDetails(s, st);
  drawSearch(s, st);
}

void drawScreen(Screen& s, const ListState& st) {
  DrawListFrame(s, foodBankTitle(st.bank.dataSet()), ArrowKeysHint);
  DrawFoodListRule(s);
  s.writeAt(7, PanelColumn, "Type the first letters of a food to find it:", 7, 1);
  const char* keys[] = {"<INS>    add a food from its label",           "<ENTER>  change the food under the bar",
                        "<DEL>    remove the food under the bar",       "<F2>     add a food from the USDA table",
                        "<F3>     make a recipe of foods of this bank", "<ESC>    back to the menu"};
  for (int i = 0; i < 6; ++i) s.writeAt(12 + i, PanelColumn, keys[i], 7, 1);
  DrawKeyLine(s, "Letters find  Ins add  Enter change  Del remove  F2 USDA  F3 recipe  Esc menu");
  drawPage(s, st);
}

void tellUnreadableRecipes(Console& console, const std::string& problem) {
  TellInBox(console, {"The recipe file cannot be read:", problem.substr(0, 46), "It is left as it is. Until it is mended,",
                      "recipes cannot be made or opened, and a", "recipe's food opens as a plain food."});
}

bool confirmRemove(Console& console, const std::string& name, bool recipe) {
  MessageBox(console);
  Screen& s = console.screen();
  s.writeAt(11, 19, recipe ? "Remove this recipe from the food bank?" : "Remove this food from the food bank?", 7, 1);
  s.writeAt(12, 19, name, 7, 1);
  s.writeAt(14, 19, "Meal lines already recorded keep their values.", 7, 1);
  s.writeAt(16, 36, "(Y/N)", 7, 1);
  return YesNo(console);
}

}  // namespace

void FoodBankScreen(Console& console, DataSet& dataSet) {
  Screen& s = console.screen();
  ListState st(s, dataSet, OpenFoodBank(console, dataSet));
  // Named at once, not only at F3: Enter on a recipe's food then opens it
  // as a plain food, since no food can be told for a recipe's.
  if (!st.recipes) tellUnreadableRecipes(console, st.recipeProblem);
  drawScreen(s, st);
  for (;;) {
    // Every screen of the list shows the food bank as it is now.
    if (st.recipes ? st.recipes->changedElsewhere() : st.bank.changedElsewhere()) {
      st.reread(console);
      st.letters.clear();
      drawScreen(s, st);
    }
    s.moveCursor(Page.firstRow + (st.cursor().empty() ? 0 : st.cursor().barLine()), 2);
    const std::string k = console.waitKey();
    bool moved = false;
    if (k == key::Esc) {
      return;
    } else if (const auto move = pageKeyOf(k)) {
      moved = st.list.press(*move);
    } else if (k == key::F3 || (k == key::Enter && st.recipeUnderBar())) {
      long at = 0;
      if (!st.recipes)
        tellUnreadableRecipes(console, st.recipeProblem);
      else
        at = RecipeScreen(console, st.bank, *st.recipes, k == key::F3 ? nullptr : st.recipeUnderBar());
      st.letters.clear();
      if (at != 0) st.reopen(at);
      drawScreen(s, st);
      continue;
    } else if (k == key::Ins || k == key::F2 || (k == key::Enter && !st.cursor().empty())) {
      const long editing = k == key::Enter ? st.cursor().current() : 0;
      const long at = k == key::F2   ? UsdaFoodScreen(console, st.bank)
                      : editing != 0 ? FoodFormScreen(console, st.bank, formFromRecord(st.bank.item(editing)), editing)
                                     : FoodFormScreen(console, st.bank, newFoodForm(), 0);
      st.letters.clear();
      if (at != 0) st.reopen(at);  // the bar on the food just written
      drawScreen(s, st);
      continue;
    } else if (k == key::Del && !st.cursor().empty()) {
      const long n = st.cursor().current();
      const Recipe* recipe = st.recipeUnderBar();
      if (confirmRemove(console, st.bank.name(n), recipe != nullptr)) {
        if (recipe ? st.recipes->changedElsewhere() : st.bank.changedElsewhere()) {
          // The list is shown again from the new files at the top of the loop.
          TellChangedElsewhere(console, recipe ? recipeFile(st.bank.dataSet()) : foodItemFile(st.bank.dataSet()));
        } else if (recipe) {
          // A recipe goes with its food, so the two files keep agreeing.
          st.recipes->remove(std::string(recipe->name));  // a copy: the recipe goes
          st.reopen(n);
        } else {
          st.bank.remove(n);
          st.reopen(n);
        }
      }
      st.letters.clear();
      drawScreen(s, st);
      continue;
    } else if (typeFoodLetters(st.letters, k)) {
      st.list.openAt(st.bank.firstAtOrAfter(st.letters));
      drawPage(s, st);
      continue;
    } else {
      continue;
    }
    if (moved) {
      st.letters.clear();
      drawPage(s, st);
    }
  }
}

}  // namespace mw
