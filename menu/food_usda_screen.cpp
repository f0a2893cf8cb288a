/*
 * Leads from search words to a list of foods, then to a measure, a serving size and the filled-in
 * food form. Each stage is a loop that draws its screen anew, since the stage after it draws over
 * it. Esc steps back one stage, with the earlier choice or words still in place. A record number
 * other than 0 passes straight up through all the loops and ends the whole screen.
 */
#include "menu/food_usda_screen.h"

#include "base/numbers.h"
#include "menu/food_bank_open.h"
#include "menu/food_form_screen.h"
#include "menu/food_screen_frame.h"
#include "menu/food_usda.h"
#include "terminal/keys.h"
#include "ui/edit_field.h"
#include "ui/list_frame.h"
#include "ui/list_widget.h"
#include "ui/message_box.h"

namespace mw {

namespace {

const std::string Title = "*****  U S D A    F O O D    T A B L E  ***** ";
constexpr int FirstRow = 6, Rows = 18;

// Pads as well as cuts, so a shorter text covers what stood there before.
std::string cut(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A list of lines with the cursor bar, on rows `first` to `first + rows - 1`,
// columns 2 to 79, opened at line `start` (from 0). Returns the chosen line
// (from 0), or nothing for Esc.
std::optional<long> chooseLine(Console& console, const std::vector<std::string>& lines, int first, int rows,
                               long start = 0) {
  Screen& s = console.screen();
  // The widget counts lines from 1 and this function's callers from 0, hence the n - 1 here, start
  // + 1 on opening and current() - 1 on return.
  ListWidget list(s, {.firstRow = first, .rows = rows, .column = 2, .width = 78}, static_cast<long>(lines.size()),
                  [&lines](long n) { return lines[n - 1]; });
  list.openAt(start + 1);
  list.drawPage();
  s.moveCursor(list.barRow(), 2);
  for (;;) {
    const std::string k = console.waitKey();
    if (k == key::Esc) return std::nullopt;
    if (k == key::Enter) return list.cursor().current() - 1;
    const auto move = pageKeyOf(k);
    if (move && list.press(*move)) s.moveCursor(list.barRow(), 2);
  }
}

bool isPositiveDecimal(const std::string& t) {
  // Refusing zero here matters because usdaValuesPerServing raises an error for a serving of 0.
  return isPlainDecimal(t) && hasNonZeroDigit(t) && t.size() <= 8;  // the serving size field holds 8 characters
}

std::string gramsText(const std::string& grams) { return grams + " g"; }

// Asks how many units make one serving; "" for Esc.
std::string askServingSize(Console& console, const std::string& unit, const std::string& measure, std::string size) {
  Screen& s = console.screen();
  MessageBox(console);
  s.writeAt(11, 19, cut("How many " + unit + " make one serving?", 46), 7, 1);
  s.writeAt(12, 19, cut(measure, 46), 7, 1);
  s.writeAt(16, 19, "<ENTER> accepts, <ESC> goes back.", 7, 1);
  const EditField field{14, 36, 10, 20};
  for (;;) {
    // `size` keeps what was typed, so after a refusal the user corrects it instead of starting
    // over. An accepted size has a non-zero digit, so the empty text returned for Esc can't be
    // mistaken for one.
    if (EditFieldText(console, field, size, {key::Enter, key::Esc}) == key::Esc) return {};
    if (isPositiveDecimal(size)) return size;
    s.writeAt(15, 19, cut("Type a number above 0, at most 8 characters.", 46), 7, 1);
  }
}

// The measure and the serving for one food, then the form. Returns the
// record added, 0 when the user went back.
long addFromFood(Console& console, FoodBank& bank, const UsdaFood& food) {
  Screen& s = console.screen();
  std::vector<std::string> lines;
  for (const UsdaMeasure& m : food.measures) lines.push_back(m.amount + " " + m.name + " = " + gramsText(m.grams));
  // Stands last, at the index food.measures.size(), which is how the choice is recognised below. A
  // food without measures still offers this line.
  lines.push_back("grams");
  long chosen = 0;
  for (;;) {
    DrawListFrame(s, Title, ArrowKeysHint);
    s.writeAt(FirstRow, 2, cut(food.name, 78), 7, 1);
    s.writeAt(FirstRow + 1, 2, "Choose the measure of one serving, then <ENTER>:", 7, 1);
    DrawKeyLine(s, "Enter choose   Esc back to the foods found");
    // The list starts three rows lower and is three rows shorter, so it covers rows 9 to 23 and
    // ends where the food list does.
    const std::optional<long> line = chooseLine(console, lines, FirstRow + 3, Rows - 3, chosen);
    if (!line) return 0;
    chosen = *line;
    const bool grams = chosen == static_cast<long>(food.measures.size());
    // Grams are handled as a measure of 1 unit weighing 1 g. With the suggested size of 100 the
    // serving is 100 g, so amounts equal the table's before rounding.
    const UsdaMeasure m = grams ? UsdaMeasure{"1", "g", "1"} : food.measures[chosen];
    const std::string unit = grams ? "g" : unitFromMeasure(m.name);
    // Suggests the measure's own amount, which makes one serving the whole measure: for "0.5 cup =
    // 78 g" the size 0.5 gives 78 g.
    const std::string size =
        askServingSize(console, unit, grams ? "(one unit is a gram)" : lines[chosen], grams ? "100" : m.amount);
    if (size.empty()) continue;
    FoodForm form;
    // The full table name goes in even when it is over the form's limit of 25 characters; the user
    // shortens it there.
    form.text[FoodForm::Name] = food.name;
    form.text[FoodForm::Unit] = unit;
    form.text[FoodForm::Size] = size;
    const auto values = usdaValuesPerServing(food, m.grams, size, m.amount);
    for (int k = 0; k < NutrientCount; ++k) form.text[FoodForm::FirstValue + k] = values[k];
    const long added = FoodFormScreen(console, bank, form, 0);
    // After a form left without saving, the loop offers the measures again with the bar on the
    // last choice.
    if (added != 0) return added;
  }
}

}  // namespace

long UsdaFoodScreen(Console& console, FoodBank& bank) {
  Screen& s = console.screen();
  DrawListFrame(s, Title, "");
  s.writeAt(12, 14, "Reading the USDA food table ...", 7, 1);
  // Sends the message to the screen before the load, which returns only when the whole table is
  // read.
  console.flush();
  // Read once per visit and kept until the screen ends; the foods handed to addFromFood are
  // references into it.
  const UsdaTable table = UsdaTable::load(UsdaTable::defaultPath());

  std::string words;
  std::string notice;
  for (;;) {
    DrawListFrame(s, Title, "Words of the name, such as: cheddar cheese");
    s.writeAt(10, 14, "Type words of the food's name, then <ENTER>:", 7, 1);
    s.writeAt(15, 14, notice, 7, 1);
    s.writeAt(18, 14, "The table holds " + std::to_string(table.foods().size()) + " foods, values per 100 g.", 7, 1);
    DrawKeyLine(s, "Enter search   Esc back to the food bank");
    if (EditFieldText(console, EditField{12, 14, 52, 60}, words, {key::Enter, key::Esc}) == key::Esc) return 0;
    const std::vector<std::size_t> found = table.search(words);
    if (found.empty()) {
      // Shown on the next pass, when the form is drawn again with the same words ready to be
      // changed.
      notice = "No food of the table holds all these words.";
      continue;
    }
    notice.clear();
    std::vector<std::string> names;
    names.reserve(found.size());
    for (std::size_t i : found) names.push_back(table.foods()[i].name);
    long chosen = 0;
    for (;;) {
      DrawListFrame(s, Title, ArrowKeysHint);
      s.writeAt(24, 2,
                std::to_string(found.size()) + (found.size() == 1 ? " food holds" : " foods hold") + " these words.", 7,
                1);
      DrawKeyLine(s, "Enter choose   Esc new search");
      const std::optional<long> line = chooseLine(console, names, FirstRow, Rows, chosen);
      if (!line) break;
      chosen = *line;
      // The bar's line is a position among the foods found; found[chosen] turns it into the food's
      // index in the table.
      const long added = addFromFood(console, bank, table.foods()[found[chosen]]);
      if (added != 0) return added;
    }
  }
}

void AddFromUsdaScreen(Console& console, DataSet& dataSet) {
  FoodBank& bank = OpenFoodBank(console, dataSet);
  const long added = UsdaFoodScreen(console, bank);
  // Only a real record number may be looked up for its name; 0 means nothing was added.
  if (added != 0) TellInBox(console, {"Added to the food bank:", bank.name(added)});
}

}  // namespace mw
