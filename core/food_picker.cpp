#include "core/food_picker.h"

#include "store/food_bank.h"
#include "store/food_names.h"
#include "terminal/keys.h"
#include "ui/char_run.h"
#include "ui/choice.h"
#include "ui/line_input.h"
#include "ui/list_frame.h"
#include "ui/list_widget.h"
#include "ui/tell_box.h"

namespace mw {

namespace {

constexpr ListLayout Page{.firstRow = 6, .rows = 18, .column = 2, .width = 25, .sideRule = true};

const std::string NoMatch = "No food item matches those letters.";

void drawFrame(Screen& s, const std::string& dataSet) {
  DrawListFrame(s, "*****  " + dataSet + "'s   F O O D    L I S T  ***** ", ArrowKeysHint);
  for (int r = Page.firstRow; r <= 22; ++r) s.writeAt(r, 27, charRun(179, 1));
}

// The cursor bar over the list: true when the record under it was accepted,
// false when the user left the list with Esc.
bool moveBar(Console& console, ListWidget& list, const FoodNames& names) {
  Screen& s = console.screen();
  for (;;) {
    list.drawBar(true);
    const std::string k = console.waitKey();
    if (k == key::Esc) return false;
    if (k == key::Enter) {
      // The confirmation: Enter takes the item, Esc lists again from it.
      const long current = list.cursor().current();
      s.writeAt(10, 34, "Press ENTER to ACCEPT ITEM               ", 7, 1);
      s.writeAt(12, 34, "or ESC to return to the list.            ");
      s.writeAt(14, 34, " " + std::string(names.name(current)) + " ", 1, 7);
      s.setColours(7, 1);
      if (WaitForChoice(console, {key::Enter, key::Esc}) == key::Enter) return true;
      s.writeAt(14, 35, charRun(' ', 25), 1, 7);
      s.writeAt(12, 34, "or ESC to exit list                ", 7, 1);
      // The whole page, row 23 too: a shorter list from the chosen record
      // would leave the old bottom name standing out of order below it.
      list.openAt(current);
      list.drawPage();
      continue;
    }
    if (const auto move = pageKeyByCode(k)) list.press(*move);
  }
}

}  // namespace

std::optional<long> FoodPicker(Console& console, const std::string& dataSet, PickerStart start) {
  Screen& s = console.screen();
  // The names listed must be those of the food items they stand for.
  if (checkFoodBankPair(dataSet)) TellFoodBankRebuilt(console, dataSet);
  bool noMatch = false;
  for (;;) {
    drawFrame(s, dataSet);
    std::string letters;
    if (start == PickerStart::AtFirstRecord) {
      start = PickerStart::AskLetters;
    } else {
      if (noMatch) s.writeAt(16, 34, NoMatch, 7, 1);
      s.writeAt(12, 34, "Enter first few letters of ITEM", 7, 1);
      s.writeAt(14, 34, charRun(' ', 8), 1, 7);
      if (LineInput(console, 14, 35, 6, letters) == InputEnd::Escaped) return std::nullopt;
      s.setColours(7, 1);
    }
    // One read of the names file serves the search and the list.
    const FoodNames names(dataSet);
    const long first = names.firstAtOrAfter(letters);
    noMatch = first > names.count();
    if (noMatch) continue;
    s.writeAt(12, 34, " Place Cursor Bar over ITEM    ");
    s.writeAt(14, 34, " Press <ENTER> to Activate.    ");
    ListWidget list(s, Page, names.count(), [&names](long n) { return std::string(names.name(n)); });
    list.openAt(first);
    list.drawPage();
    if (moveBar(console, list, names)) return list.cursor().current();
  }
}

}  // namespace mw
