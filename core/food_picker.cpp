#include "core/food_picker.h"

#include "core/recent_foods_screen.h"
#include "store/food_bank.h"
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

void drawFrame(Screen& s, const DataSet& dataSet) {
  DrawListFrame(s, "*****  " + dataSet.name() + "'s   F O O D    L I S T  ***** ", ArrowKeysHint);
  s.writeAt(4, 40, "F2 recent foods", 4, 1);
  s.setColours(7, 1);
  for (int r = Page.firstRow; r <= 22; ++r) s.writeAt(r, 27, charRun(179, 1));
}

// How the user left the cursor bar.
enum class BarEnd { Accepted, Left, Recent };

// The cursor bar over the list.
BarEnd moveBar(Console& console, ListWidget& list, const FoodBank& bank) {
  Screen& s = console.screen();
  for (;;) {
    list.drawBar(true);
    const std::string k = console.waitKey();
    if (k == key::Esc) return BarEnd::Left;
    if (k == key::F2) return BarEnd::Recent;
    if (k == key::Enter) {
      // The confirmation: Enter takes the item, Esc lists again from it.
      const long current = list.cursor().current();
      s.writeAt(10, 34, "Press ENTER to ACCEPT ITEM               ", 7, 1);
      s.writeAt(12, 34, "or ESC to return to the list.            ");
      s.writeAt(14, 34, " " + bank.nameRecord(current).get(FoodNameRecord::ItemName) + " ", 1, 7);
      s.setColours(7, 1);
      if (WaitForChoice(console, {key::Enter, key::Esc}) == key::Enter) return BarEnd::Accepted;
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

std::optional<PickedFood> PickFood(Console& console, DataSet& dataSet, PickerStart start) {
  Screen& s = console.screen();
  // One reading of both files serves every search of this pick, the list
  // and the recent foods; the names listed are those of the food items they
  // stand for.
  const FoodBank& bank = dataSet.foodBank();
  if (bank.repaired()) TellFoodBankRebuilt(console, dataSet.name());
  const auto nameOf = [&bank](long n) { return bank.nameRecord(n).get(FoodNameRecord::ItemName); };
  bool noMatch = false;
  for (;;) {
    std::string letters;
    bool recent = start == PickerStart::Recent;
    if (!recent) drawFrame(s, dataSet);
    if (start == PickerStart::AskLetters) {
      if (noMatch) s.writeAt(16, 34, NoMatch, 7, 1);
      s.writeAt(12, 34, "Enter first few letters of ITEM", 7, 1);
      s.writeAt(14, 34, charRun(' ', 8), 1, 7);
      const InputEnd end = LineInput(console, 14, 35, 6, letters, InputLimit::None, key::F2);
      if (end == InputEnd::Escaped) return std::nullopt;
      recent = end == InputEnd::OwnKey;
      s.setColours(7, 1);
    }
    start = PickerStart::AskLetters;
    if (recent) {
      noMatch = false;
      const std::optional<RecentFood> food = RecentFoodsScreen(console, dataSet, bank);
      if (!food) continue;
      // The serving step stands on the picker's screen, its list at the food.
      drawFrame(s, dataSet);
      ListWidget list(s, Page, bank.count(), nameOf);
      list.openAt(food->record);
      list.drawPage();
      return PickedFood{food->record, true, food->amount};
    }
    const long first = bank.firstAtOrAfter(letters);
    noMatch = first > bank.count();
    if (noMatch) continue;
    s.writeAt(12, 34, " Place Cursor Bar over ITEM    ");
    s.writeAt(14, 34, " Press <ENTER> to Activate.    ");
    ListWidget list(s, Page, bank.count(), nameOf);
    list.openAt(first);
    list.drawPage();
    switch (moveBar(console, list, bank)) {
      case BarEnd::Accepted: return PickedFood{list.cursor().current(), false, {}};
      case BarEnd::Recent: start = PickerStart::Recent; break;
      case BarEnd::Left: break;
    }
  }
}

std::optional<long> FoodPicker(Console& console, DataSet& dataSet, PickerStart start) {
  const std::optional<PickedFood> food = PickFood(console, dataSet, start);
  if (!food) return std::nullopt;
  return food->record;
}

}  // namespace mw
