#include "menu/food_bank_screen.h"

#include "menu/food_bank_open.h"
#include "menu/food_form_screen.h"
#include "menu/food_list_cursor.h"
#include "menu/food_screen_frame.h"
#include "menu/food_usda_screen.h"
#include "store/food_bank.h"
#include "terminal/keys.h"
#include "ui/choice.h"
#include "ui/message_box.h"

namespace mw {

namespace {

constexpr int FirstRow = 6, Rows = 18;
constexpr int PanelColumn = 31;
constexpr int SearchRow = 9;
constexpr int DetailRow = 19;
constexpr std::size_t MaxLetters = 25;

struct ListState {
  FoodBank bank;
  ListCursor cursor;
  std::string letters;  // typed since the bar last moved

  explicit ListState(FoodBank opened) : bank(std::move(opened)), cursor(bank.count(), Rows) {}
  void reopen(long record) {
    cursor = ListCursor(bank.count(), Rows);
    cursor.openAt(record);
  }
};

void drawRow(Screen& s, const ListState& st, int line) {
  const long n = st.cursor.top() + line;
  std::string name = n <= st.cursor.last() ? st.bank.item(n).get(FoodItemRecord::ItemName) : std::string(25, ' ');
  const bool bar = !st.cursor.empty() && n == st.cursor.current();
  if (bar)
    s.writeAt(FirstRow + line, 2, name, 1, 7);
  else
    s.writeAt(FirstRow + line, 2, name, 7, 1);
  s.writeAt(FirstRow + line, 27, "\xB3", 7, 1);
}

void drawDetails(Screen& s, const ListState& st) {
  for (int r = DetailRow; r <= DetailRow + 2; ++r) s.writeAt(r, PanelColumn, std::string(48, ' '), 7, 1);
  if (st.cursor.empty()) {
    s.writeAt(DetailRow, PanelColumn, "The food bank is empty: <INS> adds a food.", 7, 1);
  } else {
    const FoodItemRecord& f = st.bank.item(st.cursor.current());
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
  for (int line = 0; line < Rows; ++line) drawRow(s, st, line);
  drawDetails(s, st);
  drawSearch(s, st);
}

void drawScreen(Screen& s, const ListState& st) {
  drawFoodFrame(s, foodBankTitle(st.bank.dataSet()), "Use Arrow keys - \x19 \x18   PGUP   PGDN");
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
  ListState st(openFoodBank(console, dataSet));
  drawScreen(s, st);
  for (;;) {
    s.moveCursor(FirstRow + (st.cursor.empty() ? 0 : st.cursor.barLine()), 2);
    const std::string k = console.waitKey();
    bool moved = false;
    if (k == key::Esc) {
      return;
    } else if (k == key::Up) {
      moved = st.cursor.up();
    } else if (k == key::Down) {
      moved = st.cursor.down();
    } else if (k == key::PgUp) {
      moved = st.cursor.pageUp();
    } else if (k == key::PgDn) {
      moved = st.cursor.pageDown();
    } else if (k == key::Home) {
      moved = st.cursor.home();
    } else if (k == key::End) {
      moved = st.cursor.end();
    } else if (k == key::Ins || k == key::F2 || (k == key::Enter && !st.cursor.empty())) {
      const long editing = k == key::Enter ? st.cursor.current() : 0;
      const long at = k == key::F2   ? UsdaFoodScreen(console, st.bank)
                      : editing != 0 ? FoodFormScreen(console, st.bank, formFromRecord(st.bank.item(editing)), editing)
                                     : FoodFormScreen(console, st.bank, newFoodForm(), 0);
      st.letters.clear();
      if (at != 0) st.reopen(at);  // the bar on the food just written
      drawScreen(s, st);
      continue;
    } else if (k == key::Del && !st.cursor.empty()) {
      const long n = st.cursor.current();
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
      st.cursor.openAt(st.bank.firstAtOrAfter(st.letters));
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
