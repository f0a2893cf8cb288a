#include "menu/food_bank_screen.h"

#include "menu/food_bank_open.h"
#include "menu/food_form_screen.h"
#include "menu/food_screen_frame.h"
#include "menu/food_usda_screen.h"
#include "store/food_bank.h"
#include "terminal/keys.h"
#include "ui/char_run.h"
#include "ui/choice.h"
#include "ui/list_frame.h"
#include "ui/list_widget.h"
#include "ui/message_box.h"

namespace mw {

namespace {

constexpr ListLayout Page{.firstRow = 6, .rows = 18, .column = 2, .width = 25, .sideRule = true};
constexpr int PanelColumn = 31;
constexpr int SearchRow = 9;
constexpr int DetailRow = 19;
constexpr std::size_t MaxLetters = 25;

struct ListState {
  FoodBank bank;
  ListWidget list;
  std::string letters;  // typed since the bar last moved

  ListState(Screen& s, FoodBank opened)
      : bank(std::move(opened)),
        list(s, Page, bank.count(), [this](long n) { return bank.item(n).get(FoodItemRecord::ItemName); }) {}
  ListState(const ListState&) = delete;
  ListState& operator=(const ListState&) = delete;
  const ListCursor& cursor() const { return list.cursor(); }
  void reopen(long record) {
    list.recount(bank.count());
    list.openAt(record);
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
  drawListFrame(s, foodBankTitle(st.bank.dataSet()), ArrowKeysHint);
  for (int line = 0; line < Page.rows; ++line) s.writeAt(Page.firstRow + line, 27, charRun(179, 1), 7, 1);
  s.writeAt(7, PanelColumn, "Type the first letters of a food to find it:", 7, 1);
  const char* keys[] = {"<INS>    add a food from its label", "<ENTER>  change the food under the bar",
                        "<DEL>    remove the food under the bar", "<F2>     add a food from the USDA table",
                        "<ESC>    back to the menu"};
  for (int i = 0; i < 5; ++i) s.writeAt(12 + i, PanelColumn, keys[i], 7, 1);
  drawKeyLine(s, "Letters find a food   Ins add   Enter change   Del remove   F2 USDA   Esc menu");
  drawPage(s, st);
}

bool confirmRemove(Console& console, const std::string& name) {
  MessageBox(console);
  Screen& s = console.screen();
  s.writeAt(11, 19, "Remove this food from the food bank?", 7, 1);
  s.writeAt(12, 19, name, 7, 1);
  s.writeAt(14, 19, "Meal lines already recorded keep their values.", 7, 1);
  s.writeAt(16, 36, "(Y/N)", 7, 1);
  return YesNo(console);
}

}  // namespace

void FoodBankScreen(Console& console, const std::string& dataSet) {
  Screen& s = console.screen();
  ListState st(s, openFoodBank(console, dataSet));
  drawScreen(s, st);
  for (;;) {
    s.moveCursor(Page.firstRow + (st.cursor().empty() ? 0 : st.cursor().barLine()), 2);
    const std::string k = console.waitKey();
    bool moved = false;
    if (k == key::Esc) {
      return;
    } else if (const auto move = pageKeyOf(k)) {
      moved = st.list.press(*move);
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
      if (confirmRemove(console, st.bank.name(n))) {
        st.bank.remove(n);
        st.reopen(n);
      }
      st.letters.clear();
      drawScreen(s, st);
      continue;
    } else if (k == key::Backspace || (k.size() == 1 && static_cast<unsigned char>(k[0]) >= 32 && k[0] != 127)) {
      if (k == key::Backspace) {
        if (st.letters.empty()) continue;
        st.letters.pop_back();
      } else if (st.letters.size() < MaxLetters) {
        st.letters += k;
      }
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
