/*
 * Turns comma-separated text into food records and writes a whole food bank from such records. The
 * header row is mapped to column positions once; each later row then has its width compared with
 * the header's, and its text and number cells are checked and fitted to their record fields. A
 * refusal of one row is collected with its line and reading goes on, while an error in the header
 * or in the reader itself goes to the caller. Writing is a separate step that sorts the foods and
 * joins their bytes into the two files.
 */
#include "store/food_import.h"

#include <algorithm>
#include <map>

#include "base/numbers.h"
#include "store/food_bank.h"
#include "store/name_text.h"

namespace mw {

namespace {

// These values index FoodColumns::names() and FoodColumns::index(), so their order must match that
// list. FirstValue is 3, the place of calories, and everything from there on is a nutrient value.
enum Column { Name, Unit, Size, FirstValue };

// The record field of each value column (Carbohydrates sits between Sodium
// and Fiber in the record, after Sodium in the file as well).
constexpr std::array<Field, FoodColumns::Count - FirstValue> ValueFields{
    FoodItemRecord::Calories,      FoodItemRecord::SatFat,   FoodItemRecord::Cholesterol, FoodItemRecord::Sodium,
    FoodItemRecord::Carbohydrates, FoodItemRecord::Fiber,    FoodItemRecord::Sugars,      FoodItemRecord::Protein,
    FoodItemRecord::VitaminA,      FoodItemRecord::VitaminC, FoodItemRecord::Calcium,     FoodItemRecord::Iron,
    FoodItemRecord::Thiamin,       FoodItemRecord::Niacin};

// Only blanks and tabs at the two ends go. Text of nothing else becomes empty, which the callers
// treat as an empty cell.
std::string trimBlanks(std::string_view s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(" \t");
  return std::string(s.substr(b, e - b + 1));
}

// Bytes outside A to Z pass unchanged, so UTF-8 sequences in a header survive and no locale plays
// a part.
std::string lowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A name or a unit: 1 to `width` characters Mealwise keeps, read as UTF-8
// and stored as code page 437 bytes.
std::string textValue(const CsvRow& row, std::string_view column, const std::string& raw, int width) {
  const NameText name = nameTextFromUtf8(trimBlanks(raw));
  const std::string& t = name.text;
  if (!name.problem.empty())
    throw CsvError(row.line, std::string(column) + " " + quoted(name.shown) + " " + name.problem);
  if (t.empty()) throw CsvError(row.line, std::string(column) + " is empty");
  // The width is compared after the conversion to code page 437, where a character is one byte. An
  // accented letter that takes two bytes in UTF-8 therefore counts once.
  if (static_cast<int>(t.size()) > width)
    throw CsvError(row.line,
                   std::string(column) + " " + quoted(t) + " is longer than " + std::to_string(width) + " characters");
  return t;
}

// A number as the field holds it: digits with at most one decimal point,
// one blank in front when there is room for it.
std::string numberValue(const CsvRow& row, std::string_view column, const std::string& raw, int width,
                        bool mustBePositive) {
  std::string t = trimBlanks(raw);
  if (t.empty()) {
    // Only the serving size is asked for with mustBePositive; an empty nutrient cell goes on as
    // "0".
    if (mustBePositive) throw CsvError(row.line, std::string(column) + " is empty");
    t = "0";
  }
  const std::string typed = t;  // as the refusals quote it
  // A lone "-" is let through here and is refused below as not a number.
  if (t[0] == '-' && t.size() > 1) throw CsvError(row.line, std::string(column) + " " + quoted(t) + " is negative");
  // A decimal comma, as spreadsheets in many languages write it ("0,5" in a
  // quoted field), is a decimal point; but "1,500" may be a thousand and
  // five hundred, so a comma before exactly three digits after a whole part
  // that is not 0 is refused rather than guessed.
  if (const std::size_t comma = t.find(','); comma != std::string::npos && t.find('.') == std::string::npos) {
    // "1,500" splits into "1" and "500" and is refused. "0,500" has a whole part of zeros only and
    // becomes "0.500"; "1,50" has two digits behind the comma and becomes "1.50". With a second
    // comma, as in "1,234,567", only the first turns into a point and the number check below
    // decides on the rest.
    const std::string whole = t.substr(0, comma), rest = t.substr(comma + 1);
    if (rest.size() == 3 && whole.find_first_not_of('0') != std::string::npos && rest.find(',') == std::string::npos)
      throw CsvError(row.line, std::string(column) + " " + quoted(t) +
                                   " may be a whole number or a fraction: write it with a point or without a comma");
    t[comma] = '.';
  }
  if (!isPlainDecimal(t)) throw CsvError(row.line, std::string(column) + " " + quoted(typed) + " is not a number");
  // The digits are looked at as text, so "0.00" is refused here without being converted.
  if (mustBePositive && !hasNonZeroDigit(t))
    throw CsvError(row.line, std::string(column) + " " + quoted(typed) + " is not more than 0");
  if (static_cast<int>(t.size()) > width)
    throw CsvError(row.line, std::string(column) + " " + quoted(typed) + " is too wide for its field of " +
                                 std::to_string(width) + " characters");
  // In a field of 5 characters "12.5" becomes " 12.5", while "123.5" fills the field and stays as
  // it is. The width test above has to come first, since it measures the number without the blank.
  if (static_cast<int>(t.size()) < width) t.insert(0, 1, ' ');
  return t;
}

}  // namespace

// The position of a name here ties it to Column and, from "calories" on, to ValueFields. A column
// added or moved in one of them must be changed in all, or values land in the wrong record field.
const std::array<std::string_view, FoodColumns::Count>& FoodColumns::names() {
  static const std::array<std::string_view, Count> n{
      "name",          "serving_unit",    "serving_size", "calories",    "satfat_g",  "cholesterol_mg",
      "sodium_mg",     "carbohydrates_g", "fiber_g",      "sugars_g",    "protein_g", "vitamin_a_pct",
      "vitamin_c_pct", "calcium_pct",     "iron_pct",     "thiamin_pct", "niacin_pct"};
  return n;
}

FoodColumns FoodColumns::fromHeader(const CsvRow& header) {
  FoodColumns c;
  // 0 is a valid position, so -1 has to mark a column not met yet; both the repeat test and the
  // missing test below rely on it.
  c.index_.fill(-1);
  c.width_ = header.fields.size();
  for (int i = 0; i < static_cast<int>(header.fields.size()); ++i) {
    std::string h = lowerAscii(trimBlanks(header.fields[i]));
    for (int k = 0; k < Count; ++k) {
      // A header that matches no name is passed over, but it still counts in width_, so rows must
      // have a field for it too.
      if (h != names()[k]) continue;
      if (c.index_[k] >= 0) throw CsvError(header.line, "the column " + quoted(h) + " appears twice");
      c.index_[k] = i;
    }
  }
  // Once this loop passes, each index lies from 0 to width_ - 1. foodFromRow can then index a row
  // of the same width without further checks.
  for (int k = 0; k < Count; ++k)
    if (c.index_[k] < 0) throw CsvError(header.line, "the header has no column " + quoted(names()[k]));
  return c;
}

Food foodFromRow(const FoodColumns& columns, const CsvRow& row) {
  // This must come before the first cell() call: a shorter row would be read past its end, and a
  // longer one may have its values shifted by a stray comma.
  if (row.fields.size() != columns.width())
    throw CsvError(row.line, "the row has " + std::to_string(row.fields.size()) + " fields, the header " +
                                 std::to_string(columns.width()));
  auto cell = [&](int column) -> const std::string& { return row.fields[columns.index(column)]; };
  const auto& names = FoodColumns::names();

  Food food;
  std::string name = textValue(row, names[Name], cell(Name), FoodItemRecord::ItemName.width);
  // The same converted name goes into both records, because the pair check of the food bank
  // compares the two.
  food.name.set(FoodNameRecord::ItemName, name);
  food.item.set(FoodItemRecord::ItemName, name);
  food.item.set(FoodItemRecord::ServingUnit,
                textValue(row, names[Unit], cell(Unit), FoodItemRecord::ServingUnit.width));
  food.item.set(FoodItemRecord::ServingSize,
                numberValue(row, names[Size], cell(Size), FoodItemRecord::ServingSize.width, true));
  // k = 3 pairs "calories" with ValueFields[0], and k = 16 pairs "niacin_pct" with
  // ValueFields[13].
  for (int k = FirstValue; k < FoodColumns::Count; ++k) {
    Field f = ValueFields[k - FirstValue];
    food.item.set(f, numberValue(row, names[k], cell(k), f.width, false));
  }
  return food;
}

FoodCsv readFoodCsv(std::string text) {
  CsvReader reader(std::move(text));
  CsvRow row;
  if (!reader.next(row)) throw CsvError(1, "the file is empty: a header line is needed");
  FoodColumns columns = FoodColumns::fromHeader(row);

  FoodCsv out;
  std::map<std::string, long> seen;  // upper-cased name, its line
  // The reader is advanced outside the try, so a malformed text ends the whole import instead of
  // being listed as one refused row.
  while (reader.next(row)) {
    try {
      Food food = foodFromRow(columns, row);
      // Upper-casing makes "Milk" and "MILK" the same key, and trimming takes off the padding of
      // the record field.
      std::string key = upperLetters(trimBlanks(food.name.get(FoodNameRecord::ItemName)));
      auto it = seen.find(key);
      if (it != seen.end())
        throw CsvError(row.line, "the name " + quoted(trimBlanks(food.name.get(FoodNameRecord::ItemName))) +
                                     " is already on line " + std::to_string(it->second));
      // Only accepted rows get here. A row refused for a bad value does not reserve its name, and
      // a third row of the same name is still told the line of the first.
      seen.emplace(std::move(key), row.line);
      out.foods.push_back(std::move(food));
    } catch (const CsvError& e) {
      out.refused.push_back({e.line(), e.reason()});
    }
  }
  return out;
}

std::vector<Food> readFoodCsvStrict(std::string text) {
  FoodCsv csv = readFoodCsv(std::move(text));
  // The whole text has been read by now, so a malformed text further down is reported in place of
  // an earlier refused row.
  if (!csv.refused.empty()) throw CsvError(csv.refused.front().line, csv.refused.front().reason);
  // foods is a member of csv, so without the move it would be copied.
  return std::move(csv.foods);
}

void writeFoodBank(const std::string& dataSet, std::vector<Food> foods) {
  std::stable_sort(foods.begin(), foods.end(), [](const Food& a, const Food& b) {
    return foodNameBefore(a.name.get(FoodNameRecord::ItemName), b.name.get(FoodNameRecord::ItemName));
  });
  std::string items, names;
  items.reserve(foods.size() * FoodItemRecord::Length);
  names.reserve(foods.size() * FoodNameRecord::Length);
  // Both texts are built in one pass over the sorted foods, which keeps record n of one file the
  // partner of record n of the other.
  for (const Food& f : foods) {
    items += f.item.bytes();
    names += f.name.bytes();
  }
  writeFoodBankFiles(dataSet, items, names);
}

}  // namespace mw
