#include "core/food_picker.h"

#include <algorithm>

#include "store/files.h"
#include "store/food_bank.h"
#include "store/records.h"
#include "terminal/keys.h"
#include "ui/char_run.h"
#include "ui/choice.h"
#include "ui/line_input.h"
#include "ui/tell_box.h"

namespace mw {

namespace {

constexpr int TopRow = 6, BottomRow = 23, PageSize = BottomRow - TopRow + 1;

const std::string NoMatch = "No food item matches those letters.";

void drawFrame(Screen& s, const std::string& dataSet) {
  s.setColours(7, 1);
  s.clear();
  s.writeAt(1, 1, charRun(205, 80));
  s.writeAt(2, 20, "*****  " + dataSet + "'s   F O O D    L I S T  ***** ");
  s.writeAt(3, 1, charRun(205, 80));
  s.setColours(4, 1);
  s.writeAt(4, 2, "Use Arrow keys - " + charRun(25, 1) + " " + charRun(24, 1) + "   PGUP   PGDN");
  s.writeAt(4, 64, "<ESC> to exit.");
  s.setColours(7, 1);
  s.writeAt(5, 1, charRun(223, 80));
  for (int r = TopRow; r <= 22; ++r) s.writeAt(r, 1, charRun(' ', 26) + charRun(179, 1));
}

class NameList {
 public:
  NameList(Console& console, RecordFile& file) : s_(console.screen()), file_(file), count_(file.count()) {}

  long count() const { return count_; }
  std::string name(long n) const { return FoodNameRecord(file_.read(n)).get(FoodNameRecord::ItemName); }

  // The first record whose name, upper-cased and cut to the key's length,
  // is at or after the key; 0 when there is none.
  long search(const std::string& key) const {
    for (long i = 1; i <= count_; ++i)
      if (upperLetters(name(i).substr(0, key.size())) >= key) return i;
    return 0;
  }

  // Records from `first` on rows `row` onwards, up to the bottom row or the
  // last record.
  void listFrom(long first, int row = TopRow) {
    s_.setColours(7, 1);
    for (long n = first; n <= count_ && row <= BottomRow; ++n, ++row) s_.writeAt(row, 2, name(n) + charRun(179, 1));
  }

  void blankRows(int to) {
    s_.setColours(7, 1);
    for (int r = TopRow; r <= to; ++r) s_.writeAt(r, 2, charRun(' ', 25));
  }

  void drawRow(int row, long n, bool bar) {
    if (bar)
      s_.setColours(1, 7);
    else
      s_.setColours(7, 1);
    s_.writeAt(row, 2, charRun(' ', 25));
    s_.writeAt(row, 2, name(n));
  }

 private:
  Screen& s_;
  RecordFile& file_;
  long count_;
};

// The cursor bar over the list: true when a record was accepted into
// `current`, false when the user left the list with Esc.
bool moveBar(Console& console, NameList& list, long& current) {
  Screen& s = console.screen();
  int row = TopRow;
  for (;;) {
    current = std::max(current, 1L);
    list.drawRow(row, current, true);
    const std::string k = console.waitKey();
    if (k == key::Esc) return false;
    if (k == key::Enter) {
      // The confirmation: Enter takes the item, Esc lists again from it.
      s.writeAt(10, 34, "Press ENTER to ACCEPT ITEM               ", 7, 1);
      s.writeAt(12, 34, "or ESC to return to the list.            ");
      s.writeAt(14, 34, " " + list.name(current) + " ", 1, 7);
      s.setColours(7, 1);
      if (WaitForChoice(console, {key::Enter, key::Esc}) == key::Enter) return true;
      s.writeAt(14, 35, charRun(' ', 25), 1, 7);
      // Row 23 too: a shorter list from the chosen record would leave the
      // old bottom name standing out of order below it.
      list.blankRows(BottomRow);
      s.writeAt(12, 34, "or ESC to exit list                ", 7, 1);
      list.listFrom(current);
      row = TopRow;
      continue;
    }
    const int x = key::code(k);
    if (x != keycode::Up && x != keycode::Down && x != keycode::PgUp && x != keycode::PgDn) continue;
    list.drawRow(row, current, false);
    const long last = list.count();
    if (x == keycode::Up && current > 1) {
      --current;
      if (--row < TopRow) {
        row = TopRow;
        list.listFrom(current);
      }
    } else if (x == keycode::Down && current < last) {
      ++current;
      if (++row > BottomRow) {
        row = BottomRow;
        list.listFrom(current - (PageSize - 1));
      }
    } else if (x == keycode::PgUp && current > 1) {
      current = std::max(current - (PageSize - 1), 1L);
      list.listFrom(current);
      row = TopRow;
    } else if (x == keycode::PgDn && current < last) {
      const long shown = std::min<long>(PageSize, last - current + 1);
      if (last - current + 1 <= PageSize) list.blankRows(BottomRow);
      list.listFrom(current);
      current += shown - 1;
      row = TopRow + static_cast<int>(shown) - 1;
    }
  }
}

}  // namespace

void FoodPicker(Console& console, const std::string& dataSet, long& record, std::string& status) {
  Screen& s = console.screen();
  // The names listed must be those of the food items they stand for.
  if (checkFoodBankPair(dataSet)) tellFoodBankRebuilt(console, dataSet);
  bool noMatch = false;
  for (;;) {
    drawFrame(s, dataSet);
    std::string key;
    if (status == "jumped") {
      status.clear();
    } else {
      if (noMatch) s.writeAt(16, 34, NoMatch, 7, 1);
      s.writeAt(12, 34, "Enter first few letters of ITEM", 7, 1);
      s.writeAt(14, 34, charRun(' ', 8), 1, 7);
      std::string letters, lineStatus;
      LineInput(console, 14, 35, 6, letters, lineStatus);
      if (lineStatus == "ESC") {
        status = "GETOUT";
        return;
      }
      key = upperLetters(letters);
      s.setColours(7, 1);
    }
    RecordFile file(foodNameFile(dataSet), FoodNameRecord::Length);
    NameList list(console, file);
    const long first = list.search(key);
    noMatch = first == 0;
    if (noMatch) continue;
    s.writeAt(12, 34, " Place Cursor Bar over ITEM    ");
    s.writeAt(14, 34, " Press <ENTER> to Activate.    ");
    list.listFrom(first);
    long current = first;
    if (moveBar(console, list, current)) {
      record = current;
      status.clear();
      return;
    }
  }
}

}  // namespace mw
