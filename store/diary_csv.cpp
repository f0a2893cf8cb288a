/*
 * Turns the fixed-length records of the meal file into CSV text and writes it to a file named
 * after the data set. writeDiary supplies the bytes, diaryCsv cuts them into records, and each
 * field passes through isoDate, utf8Text or valueText on its way to csvLine. The conversion keeps
 * no state between rows.
 */
#include "store/diary_csv.h"

#include <cctype>

#include "base/numbers.h"
#include "store/csv.h"
#include "store/files.h"
#include "store/records.h"
#include "terminal/cp437.h"

namespace mw {

namespace {

// The value as the review reads it, without the sign blank and with a 0
// before a leading point.
std::string valueText(const std::string& field) {
  std::string t = numberText(textToNumber(field));
  // The sign blank goes first because the next test looks for the point at t[0]: " .5" becomes
  // ".5", then "0.5". "-.5" is handled apart and becomes "-0.5".
  if (!t.empty() && t[0] == ' ') t.erase(0, 1);
  if (!t.empty() && t[0] == '.') t.insert(0, 1, '0');
  if (t.size() > 1 && t[0] == '-' && t[1] == '.') t.insert(1, 1, '0');
  return t;
}

// A text field of code page 437 as UTF-8, without its padding.
std::string utf8Text(const std::string& field) {
  std::string out;
  for (char c : stripBlanks(field)) out += cp437::glyph(static_cast<std::uint8_t>(c));
  return out;
}

bool digits(const std::string& s, std::size_t at) {
  return std::isdigit(static_cast<unsigned char>(s[at])) && std::isdigit(static_cast<unsigned char>(s[at + 1]));
}

}  // namespace

std::string diaryFileName(const std::string& dataSet) { return dataSet + "-diary.csv"; }

std::string isoDate(const std::string& mealDate) {
  const std::string d = stripBlanks(mealDate);
  // The length is tested first, since digits reads two characters without a bounds check. Month
  // and day ranges are not tested: "13/45/25" gives "2025-13-45".
  if (d.size() != 8 || d[2] != '/' || d[5] != '/' || !digits(d, 0) || !digits(d, 3) || !digits(d, 6)) return d;
  const std::string century = d[6] <= '6' ? "20" : "19";
  return century + d.substr(6, 2) + "-" + d.substr(0, 2) + "-" + d.substr(3, 2);
}

std::string diaryCsv(const std::string& mealFileBytes) {
  std::string out = csvLine({"date", "item", "amount", "unit", "calories", "satfat_g", "cholesterol_mg", "sodium_mg",
                             "fiber_g", "sugars_g", "protein_g", "carbohydrates_g", "vitamin_a_pct", "vitamin_c_pct",
                             "calcium_pct", "iron_pct", "thiamin_pct", "niacin_pct"});
  const std::size_t count = mealFileBytes.size() / MealRecord::Length;
  for (std::size_t i = 0; i < count; ++i) {
    const MealRecord line(mealFileBytes.substr(i * MealRecord::Length, MealRecord::Length));
    std::vector<std::string> fields{isoDate(line.get(MealRecord::MealDate)), utf8Text(line.get(MealRecord::ItemName)),
                                    valueText(line.get(MealRecord::Amount)),
                                    utf8Text(line.get(MealRecord::ServingUnit))};
    // The values follow the order of MealNutrientFields, which must match the column names of the
    // header row above.
    for (Field f : MealNutrientFields) fields.push_back(valueText(line.get(f)));
    out += csvLine(fields);
  }
  return out;
}

std::size_t writeDiary(DataSet& dataSet) {
  MealFile& meals = dataSet.meals();
  // A missing meal file is a diary of no lines; it is not made.
  const std::string none;
  const std::string& bytes = fileExists(meals.fileName()) ? meals.refresh().content() : none;
  writeFileAtomic(diaryFileName(dataSet.name()), diaryCsv(bytes));
  // The same division as in diaryCsv, so the result equals the rows under the header.
  return bytes.size() / MealRecord::Length;
}

}  // namespace mw
