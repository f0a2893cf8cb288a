/*
 * Lists the meal lines of one date page by page and lets the user add, delete or change them. The
 * listing fills an `EditorList` with each record's position, bytes and generation, and the menu's
 * steps work from those copies. After each step the date is listed anew, because positions and
 * contents may have moved. Esc at the listing, the menu or the number prompt ends the editor, and
 * the sort advice follows if adding was chosen at least once.
 */
#include "core/meal_day_editor.h"

#include "base/numbers.h"
#include "core/date_page.h"
#include "core/line_amount.h"
#include "core/meal_deletion.h"
#include "core/meal_entry.h"
#include "core/sort_advice.h"
#include "diary/day_note.h"
#include "store/handoff.h"
#include "store/records.h"
#include "terminal/keys.h"
#include "ui/choice.h"
#include "ui/message_box.h"
#include "ui/shaded_top.h"

namespace mw {

namespace {

// What follows a listing: end the editor, list again from the date's first line, or open the menu.
enum class Next { Leave, Relist, Menu };

// A single-character key whose code lies in [low, high].
bool takenKey(const std::string& k, int low, int high) {
  return k.size() == 1 && key::code(k) >= low && key::code(k) <= high;
}

// Waits at a full page; PAGE DOWN answers true (go on reading).
bool waitAtFullPage(Console& console, Next& next) {
  Screen& s = console.screen();
  // The message row 4 lies outside the print window of rows 7 to 23, so the window is lifted here
  // and set again before the next page.
  s.resetPrintWindow();
  s.writeAt(4, 20, " PGDN  for More ", 7, 5);
  s.setColours(7, 1);
  for (;;) {
    const std::string k = console.waitKey();
    if (k == key::Esc) {
      next = Next::Leave;
      return false;
    }
    switch (key::code(k)) {
      case keycode::PgUp: next = Next::Relist; return false;
      case keycode::Ins: next = Next::Menu; return false;
      case keycode::PgDn:
        s.writeAt(4, 41, " PAGE UP top list ", 7, 5);
        // Twenty shaded cells cover the PGDN hint, which starts at the same column and is shorter.
        s.writeAt(4, 20, std::string(20, '\xB0'), 7, 1);
        s.setPrintWindow(7, 23);
        s.clear();
        return true;
      default: break;
    }
  }
}

// Lists the date's lines and waits; says what the user chose.
Next listLines(Console& console, DataSet& dataSet, const std::string& date, EditorList& list) {
  Screen& s = console.screen();
  DrawEditorHeader(console, dataSet, date);
  s.writeAt(2, 2, " INS to Edit ", 7, 4);
  s.setColours(7, 1);
  // Each listing starts from an empty list; numbers from an earlier one would point at records
  // that may have moved.
  list = EditorList{};
  int row = 6;
  s.setPrintWindow(7, 23);
  const MealFile& meals = dataSet.meals().refresh();
  for (long pos = meals.findDate(date); pos != 0; pos = meals.findDate(date, pos + 1)) {
    const MealRecord r = meals.record(pos);
    // The bytes and the generation are kept beside the position so that a later step can tell
    // whether that place still holds this record.
    list.lines.push_back({pos, r.bytes(), meals.generation()});
    ++row;
    ShowEditorLine(console, r.get(MealRecord::ItemName).substr(0, 15),
                   {lineValue(r, MealRecord::Calories, false), lineValue(r, MealRecord::Cholesterol, false),
                    lineValue(r, MealRecord::SatFat, false), lineValue(r, MealRecord::Sodium, false),
                    lineValue(r, MealRecord::Fiber, false)},
                   r.number(MealRecord::Amount), r.get(MealRecord::ServingUnit));
    // `row` only counts, as the line is printed at the screen's own row. It reaches 22 on the 16th
    // line, so a page holds 16 lines, and the wait comes even when that line is the date's last.
    if (row > 21) {
      Next next = Next::Leave;
      // Leaving here stops the reading: the list then holds just the lines shown so far, and only
      // these can be chosen.
      if (!waitAtFullPage(console, next)) return next;
      // After the first full page this is 17, the number of the line that will stand at the top of
      // the next page.
      list.firstNumber = list.count() + 1;
      row = 6;
    }
  }
  s.resetPrintWindow();
  for (;;) {
    const std::string k = console.waitKey();
    if (k == key::Esc) return Next::Leave;
    if (key::code(k) == keycode::PgUp) return Next::Relist;
    if (key::code(k) == keycode::Ins) return Next::Menu;
  }
}

}  // namespace

void DrawEditorHeader(Console& console, DataSet& dataSet, const std::string& date) {
  DrawShadedTop(console);
  Screen& s = console.screen();
  s.writeAt(2, 27, " Meal Entry for : " + dataSet.name() + " ");
  s.writeAt(3, 1, " Date of entry " + std::string(55, '\xC4') + " " + date + " ", 8, 0);
  s.writeAt(5, 1, " Item            Your Serving      Calories    Chol    Sat Fat   Sodium  Fiber  ", 7, 4);
  s.writeAt(2, 67, " ESC to exit ");
  DrawDayNote(console, dataSet, date);
  s.setColours(7, 1);
}

void ShowEditorLine(Console& console, const std::string& name, const EditorLineValues& v, double amount,
                    const std::string& servingUnit) {
  Screen& s = console.screen();
  // The row is taken once, before the writes, and every column uses it; `lineEnd` then moves on
  // for the next line.
  const int row = s.row();
  s.setColours(7, 1);
  s.writeAt(row, 2, name);
  s.writeAt(row, 18, formatNumber("###.##", amount) + " " + servingUnit);
  s.writeAt(row, 36, formatNumber("##,###", v.calories));
  s.writeAt(row, 44, formatNumber("##,###mg", v.cholesterol));
  s.writeAt(row, 56, formatNumber("#,###g", v.satFat));
  s.writeAt(row, 65, formatNumber("##,###", v.sodium));
  s.writeAt(row, 72, formatNumber("#,###g", v.fiber));
  s.lineEnd();
}

// Returns false on Esc and leaves `number` unchanged. The numbers drawn are those of the last page
// listed, but a line of an earlier page can be typed too.
bool ChooseLineNumber(Console& console, const EditorList& list, int& number) {
  Screen& s = console.screen();
  s.writeAt(5, 71, " Choose ", 31, 4);
  s.setColours(7, 1);
  for (int k = list.firstNumber; k <= list.count(); ++k)
    s.writeAt(7 + k - list.firstNumber, 73, "  " + std::to_string(k) + "  ");
  // One more than the largest number allowed. With 12 lines it is 13, and `keys` is 2, from the
  // digits of 12.
  const int limit = list.count() + 1;
  // One key up to 9 lines, two up to 99; a longer list takes as many keys as
  // its largest number has digits.
  const int keys = static_cast<int>(std::to_string(limit - 1).size());
  for (;;) {
    MessageBox(console);
    s.writeAt(13, 25, "Choose Number to Edit : ");
    s.writeAt(13, 49, "     ", 0, 7);
    std::string k;
    do k = console.waitKey();
    while (!takenKey(k, 27, 57));
    if (k == key::Esc) return false;
    std::string text = k;
    for (int typed = 1; typed < keys; ++typed) {
      s.writeAt(13, 50, text);
      do k = console.waitKey();
      while (!takenKey(k, 13, 57));
      if (k == key::Esc) return false;
      if (k == key::Enter) break;
      text += k;
    }
    const double value = textToNumber(text);
    // A refused number shows its message for the pause, then the box is drawn afresh and the
    // question starts over.
    if (value >= limit || value < 0) {
      s.writeAt(13, 21, " Number Chosen is too large.  Try again. ");
      console.pause(2);
      continue;
    }
    number = static_cast<int>(roundHalfEven(value));
    return true;
  }
}

void MealDayEditor(Console& console, DataSet& dataSet, const std::string& date) {
  Screen& s = console.screen();
  // The date is recorded before the first listing, so it stands in date.tmp even when the user
  // leaves at once.
  writeDateTmp(date);
  bool added = false;
  EditorList list;
  // Every `continue` and every finished step passes through a new listing, which gives the next
  // choice current positions.
  for (Next next = listLines(console, dataSet, date, list); next != Next::Leave;
       next = listLines(console, dataSet, date, list)) {
    if (next == Next::Relist) continue;
    MessageBox(console);
    s.writeAt(12, 30, "Do you wish to : ");
    s.writeAt(14, 30, "1.  Add an item");
    s.writeAt(15, 30, "2.  Delete item entry");
    s.writeAt(16, 30, "3.  Edit line content");
    s.writeAt(18, 50, " ESC to exit ");
    const std::string choice = WaitForChoice(console, {key::Esc, "1", "2", "3"});
    if (choice == key::Esc) break;
    if (choice == "1") {
      MealEntry(console, dataSet, date);
      // Set by the choice alone, and kept to the end so that the advice comes once on leaving and
      // not after each added item.
      added = true;
      continue;
    }
    int number = 0;
    // Esc at the number ends the editor as a whole; it does not go back to the menu.
    if (!ChooseLineNumber(console, list, number)) break;
    // The chosen line's own record, wherever another line shares its name.
    if (choice == "2")
      DeleteLine(console, dataSet, list.line(number));
    else
      EditLineAmount(console, dataSet, list.line(number));
  }
  if (added) SortAdvice(console, dataSet);
}

}  // namespace mw
