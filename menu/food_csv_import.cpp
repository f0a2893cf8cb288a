/*
 * Asks for a CSV file, adds its new foods to the food bank and shows the counts. ImportFoodsScreen
 * repeats its question until the name is usable or Esc is pressed, then hands the whole text to
 * importFoods. That sorts the rows into added, skipped and refused before it touches the bank.
 */
#include "menu/food_csv_import.h"

#include "menu/food_bank_open.h"
#include "store/files.h"
#include "store/food_import.h"
#include "terminal/keys.h"
#include "ui/edit_field.h"
#include "ui/message_box.h"

namespace mw {

ImportReport importFoods(FoodBank& bank, std::string csvText) {
  const FoodCsv csv = readFoodCsv(std::move(csvText));
  ImportReport report;
  std::vector<FoodItemRecord> fresh;
  for (const Food& food : csv.foods) {
    // The bank does not change during this loop, so only names held before the import are found
    // here.
    if (bank.findName(food.item.get(FoodItemRecord::ItemName)) != 0) {
      ++report.skipped;
    } else {
      fresh.push_back(food.item);
      ++report.added;
    }
  }
  report.refused = static_cast<int>(csv.refused.size());
  if (!csv.refused.empty()) {
    report.firstRefusedLine = csv.refused.front().line;
    report.firstRefusedReason = csv.refused.front().reason;
  }
  // One call for all new foods; when there are none the bank is not written at all.
  if (!fresh.empty()) bank.addAll(fresh);
  return report;
}

void ImportFoodsScreen(Console& console, DataSet& dataSet) {
  FoodBank& bank = OpenFoodBank(console, dataSet);
  Screen& s = console.screen();
  // Both live outside the loop, so a rejected name stays in the field for correcting and the
  // notice appears when the box is drawn again.
  std::string name = "foods.csv";
  std::string notice;
  for (;;) {
    MessageBox(console);
    s.writeAt(10, 19, "Import foods from a CSV file of this folder", 7, 1);
    s.writeAt(11, 19, "The columns are those of starter-foods.csv,", 7, 1);
    s.writeAt(12, 19, "described in man mealwise and the README.", 7, 1);
    s.writeAt(13, 19, "File name:", 7, 1);
    s.writeAt(15, 19, notice.substr(0, 46), 7, 1);
    s.writeAt(17, 19, "<ENTER> imports, <ESC> goes back.", 7, 1);
    if (EditFieldText(console, EditField{13, 30, 34, 80}, name, {key::Enter, key::Esc}) == key::Esc) return;
    // The name is checked before the disk is asked about it.
    if (!isSafeFileName(name)) {
      notice = "Type the name of a file of this folder.";
      continue;
    }
    if (!fileExists(name)) {
      notice = "There is no file " + name + " here.";
      continue;
    }
    break;
  }
  ImportReport r;
  try {
    // The text is parsed in full before the bank is changed, so after a CsvError the message that
    // nothing was imported holds. Other errors go on to the caller.
    r = importFoods(bank, readWholeFile(name));
  } catch (const CsvError& e) {
    std::vector<std::string> lines{"Nothing was imported: " + name + " cannot be read."};
    for (const std::string& l : wrapText(e.message(), 46)) lines.push_back(l);
    TellInBox(console, lines);
    return;
  }
  std::vector<std::string> lines{"Foods added:                   " + std::to_string(r.added),
                                 "Skipped (already in the bank): " + std::to_string(r.skipped),
                                 "Refused:                       " + std::to_string(r.refused)};
  if (r.refused > 0) {
    lines.push_back("First refused: line " + std::to_string(r.firstRefusedLine) + ":");
    for (const std::string& l : wrapText(r.firstRefusedReason, 46)) lines.push_back(l);
  }
  TellInBox(console, lines);
}

}  // namespace mw
