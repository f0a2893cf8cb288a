/*
 * Turns the meal file's fixed-length records into CSV text and writes it beside the data. The
 * whole file is read into memory, diaryCsv cuts it into records and formats each as one row, and
 * only the finished text is written. The screen function then reports the number of rows and the
 * folder.
 */
#include "menu/food_diary_export.h"

#include <filesystem>

#include "base/numbers.h"
#include "menu/food_bank_open.h"
#include "store/csv.h"
#include "store/files.h"
#include "store/records.h"

namespace mw {

namespace {

// The value as the review reads it, without the sign blank and with a 0
// before a leading point.
std::string valueText(const std::string& field) {
  // Traced for a half: " .5" loses its blank and becomes ".5", then "0.5"; "-.5" becomes "-0.5".
  std::string t = numberText(textToNumber(field));
  if (!t.empty() && t[0] == ' ') t.erase(0, 1);
  if (!t.empty() && t[0] == '.') t.insert(0, 1, '0');
  if (t.size() > 1 && t[0] == '-' && t[1] == '.') t.insert(1, 1, '0');
  return t;
}

}  // namespace

std::string diaryFileName(const std::string& dataSet) { return dataSet + "-diary.csv"; }

std::string diaryCsv(const std::string& mealFileBytes) {
  // These names must keep the order of the fields below: four texts, then the fourteen values in
  // the order of MealNutrientFields.
  std::string out = csvLine({"date", "item", "amount", "unit", "calories", "satfat_g", "cholesterol_mg", "sodium_mg",
                             "fiber_g", "sugars_g", "protein_g", "carbohydrates_g", "vitamin_a_pct", "vitamin_c_pct",
                             "calcium_pct", "iron_pct", "thiamin_pct", "niacin_pct"});
  // Whole division drops a cut-off record: 300 bytes at 127 each give 2 rows, and the last 46
  // bytes are left out.
  const std::size_t count = mealFileBytes.size() / MealRecord::Length;
  for (std::size_t i = 0; i < count; ++i) {
    const MealRecord line(mealFileBytes.substr(i * MealRecord::Length, MealRecord::Length));
    std::vector<std::string> fields{line.get(MealRecord::MealDate), stripBlanks(line.get(MealRecord::ItemName)),
                                    stripBlanks(line.get(MealRecord::Amount)),
                                    stripBlanks(line.get(MealRecord::ServingUnit))};
    for (Field f : MealNutrientFields) fields.push_back(valueText(line.get(f)));
    out += csvLine(fields);
  }
  return out;
}

void ExportDiaryScreen(Console& console, const std::string& dataSet) {
  const std::string meals = mealFile(dataSet);
  // A missing meal file counts as an empty one: the export then holds just the header row and the
  // box says 0 meal lines.
  const std::string bytes = fileExists(meals) ? readWholeFile(meals) : std::string();
  const std::string name = diaryFileName(dataSet);
  writeFileAtomic(name, diaryCsv(bytes));
  // The same division as in diaryCsv, so the number told is the number of rows written below the
  // header.
  const std::size_t lines = bytes.size() / MealRecord::Length;
  std::string folder = std::filesystem::current_path().string();
  if (folder.size() > 46) folder = "..." + folder.substr(folder.size() - 43);
  tellInBox(console, {"The diary has been exported:",
                      std::to_string(lines) + (lines == 1 ? " meal line" : " meal lines") + " written to " + name,
                      "in the folder", folder});
}

}  // namespace mw
