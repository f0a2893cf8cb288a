/*
 * Lets the user pick one of the foods eaten last. The meal file is refreshed and its recent foods
 * are gathered once into a local vector; the list widget asks for its lines by number and lineOf
 * formats them from that vector and the food bank. The key loop then moves the bar until a food is
 * taken or the user goes back.
 */
#include "core/recent_foods_screen.h"

#include "store/records.h"
#include "terminal/keys.h"
#include "ui/char_run.h"
#include "ui/list_frame.h"
#include "ui/list_widget.h"
#include "ui/tell_box.h"

namespace mw {

namespace {

// Has as many rows as foods are asked for, so the whole list fits on one page, rows 6 to 23.
constexpr ListLayout Page{.firstRow = 6, .rows = static_cast<int>(RecentFoodRows), .column = 2, .width = 51};
constexpr int NoteColumn = 55;

// Cuts text longer than the width as well as padding shorter text.
std::string padded(std::string t, std::size_t width) {
  t.resize(width, ' ');
  return t;
}

// Name, date, amount and unit in columns.
std::string lineOf(const FoodBank& bank, const RecentFood& f) {
  return bank.nameRecord(f.record).get(FoodNameRecord::ItemName) + " " + charRun(179, 1) + " " + f.date + "  " +
         padded(f.amount, 5) + " " + f.unit;
}

void drawScreen(Screen& s, const std::string& dataSet) {
  DrawListFrame(s, "*****  " + dataSet + "'s   R E C E N T   F O O D S  ***** ",
                "Use Arrow keys - \x19 \x18   F2 all foods");
  s.writeAt(8, NoteColumn, "Newest first: the date", 7, 1);
  s.writeAt(9, NoteColumn, "and the amount each was", 7, 1);
  s.writeAt(10, NoteColumn, "last eaten.", 7, 1);
  s.writeAt(13, NoteColumn, "Place Cursor Bar over", 7, 1);
  s.writeAt(14, NoteColumn, "ITEM, press <ENTER> and", 7, 1);
  s.writeAt(15, NoteColumn, "say how much again.", 7, 1);
}

}  // namespace

std::optional<RecentFood> RecentFoodsScreen(Console& console, DataSet& dataSet, const FoodBank& bank) {
  Screen& s = console.screen();
  const std::vector<RecentFood> foods = recentFoods(dataSet.meals().refresh(), bank, RecentFoodRows);
  if (foods.empty()) {
    TellInBox(console, {"No food of the meal lines is in the food bank:", "there are no recent foods yet."});
    return std::nullopt;
  }
  drawScreen(s, dataSet.name());
  // The widget counts lines from 1 and the vector from 0, hence the n - 1 here and the same step
  // when Enter takes a food. The callback holds references, so foods and bank must outlive the
  // list.
  ListWidget list(s, Page, static_cast<long>(foods.size()),
                  [&](long n) { return lineOf(bank, foods[static_cast<std::size_t>(n - 1)]); });
  list.openAt(1);
  list.drawPage();
  for (;;) {
    list.drawBar(true);
    const std::string k = console.waitKey();
    // Both keys return the same empty result, so the caller can't tell them apart.
    if (k == key::Esc || k == key::F2) return std::nullopt;
    if (k == key::Enter) return foods[static_cast<std::size_t>(list.cursor().current() - 1)];
    if (const auto move = pageKeyByCode(k)) list.press(*move);
  }
}

}  // namespace mw
