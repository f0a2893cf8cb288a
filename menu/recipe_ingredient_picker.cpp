/*
 * Lets the user find a food in the bank's list and type how much of it a recipe uses.
 * PickIngredient owns the list and the search letters and takes one key at a time; drawPicker
 * paints both, and askAmount takes over the right-hand panel once Enter is pressed on a food. Esc
 * at the amount goes back to the list, while Esc in the list ends the choice with 0.
 */
#include "menu/recipe_ingredient_picker.h"

#include "base/numbers.h"
#include "menu/food_list_page.h"
#include "menu/food_screen_frame.h"
#include "menu/recipe.h"
#include "terminal/keys.h"
#include "ui/line_input.h"
#include "ui/list_frame.h"

namespace mw {

namespace {

constexpr int PanelColumn = 31, SearchRow = 9, AmountRow = 19, AmountField = 21, NoticeRow = 23;

// Padding to 49 wipes what a longer text left in the row and cuts a text that is longer still, so
// the panel ends at column 79.
void panelLine(Screen& s, int row, const std::string& text, int fg = 7, int bg = 1) {
  std::string line = text;
  line.resize(49, ' ');
  s.writeAt(row, PanelColumn, line, fg, bg);
}

void drawPicker(Screen& s, const FoodBank& bank, const ListWidget& list, const std::string& letters) {
  const ListCursor& cursor = list.cursor();
  drawListFrame(s, foodBankTitle(bank.dataSet()), ArrowKeysHint);
  drawFoodListRule(s);
  s.writeAt(7, PanelColumn, "An ingredient: type the first letters of a food:", 7, 1);
  std::string shown = letters;
  shown.resize(26, ' ');
  s.writeAt(SearchRow, PanelColumn + 2, shown, 1, 7);
  s.writeAt(12, PanelColumn, "<ENTER>  use the food under the bar", 7, 1);
  s.writeAt(13, PanelColumn, "<ESC>    back to the recipe", 7, 1);
  if (cursor.empty()) {
    panelLine(s, AmountRow, "The food bank is empty.");
  } else {
    const FoodItemRecord& f = bank.item(cursor.current());
    panelLine(s, AmountRow - 2,
              "Serving   " + stripBlanks(f.get(FoodItemRecord::ServingSize)) + " " +
                  stripBlanks(f.get(FoodItemRecord::ServingUnit)));
  }
  drawKeyLine(s, "Letters find a food   Enter use it   Esc back to the recipe");
  list.drawPage();
}

// The amount of the food under the bar, asked as meal entry asks it; false
// when the user left the field with Esc.
bool askAmount(Console& console, const FoodItemRecord& food, std::string& amount) {
  Screen& s = console.screen();
  const std::string unit = food.get(FoodItemRecord::ServingUnit);
  panelLine(s, AmountRow - 2,
            "The suggested serving size is :" + numberText(food.number(FoodItemRecord::ServingSize)) + " " +
                stripBlanks(unit));
  panelLine(s, AmountRow, "How many " + unit + "go into the recipe?");
  panelLine(s, AmountField, "");
  s.writeAt(AmountField, PanelColumn, std::string(8, ' '), 1, 7);
  // Asks again until the amount passes isIngredientAmount or the user presses Esc. `typed` starts
  // empty on each round, and `amount` is written only on success.
  for (;;) {
    std::string typed;
    if (LineInput(console, AmountField, PanelColumn + 1, 6, typed) == InputEnd::Escaped) return false;
    if (isIngredientAmount(typed)) {
      amount = stripBlanks(typed);
      return true;
    }
    panelLine(s, NoticeRow, "Type a number above 0.", 7, 4);
  }
}

}  // namespace

long PickIngredient(Console& console, const FoodBank& bank, const std::string& recipeName, std::string& amount) {
  Screen& s = console.screen();
  ListWidget list = foodListOf(s, bank);
  const ListCursor& cursor = list.cursor();
  std::string letters;
  drawPicker(s, bank, list, letters);
  for (;;) {
    s.moveCursor(FoodListPage.firstRow + (cursor.empty() ? 0 : cursor.barLine()), 2);
    const std::string k = console.waitKey();
    if (k == key::Esc) return 0;
    if (k == key::Enter && !cursor.empty()) {
      const long n = cursor.current();
      // Both names go through upperLetters, so a difference in case does not let the recipe in.
      // Nothing is redrawn on this path, so that the notice stays to be read.
      if (upperLetters(bank.name(n)) == upperLetters(stripBlanks(recipeName))) {
        panelLine(s, NoticeRow, "A recipe cannot be an ingredient of itself.", 7, 4);
        continue;
      }
      if (askAmount(console, bank.item(n), amount)) return n;
      drawPicker(s, bank, list, letters);
      continue;
    }
    // Page keys are tried first. One that moved the bar drops the letters, so that the next letter
    // starts a new search; only a key that moved nothing is offered to typeFoodLetters.
    const auto move = pageKeyOf(k);
    const bool moved = move && list.press(*move);
    if (moved) letters.clear();
    if (!moved && typeFoodLetters(letters, k)) list.openAt(bank.firstAtOrAfter(letters));
    if (moved || k.size() == 1 || k == key::Backspace) drawPicker(s, bank, list, letters);
  }
}

}  // namespace mw
