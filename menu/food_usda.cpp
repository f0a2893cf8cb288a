/*
 * Loads the food table from CSV, searches it by words and turns values per 100 g into the values
 * of one serving. Loading keeps the numbers as text beside an upper-case copy of each name, which
 * the search uses. Only the serving calculation parses them, into exact fractions that are rounded
 * once when written out. The column, daily value and decimal tables share one nutrient index, so
 * they must change together.
 */
#include "menu/food_usda.h"

#include "base/error.h"
#include "base/numbers.h"
#include "platform/program.h"
#include "store/csv.h"
#include "store/files.h"
#include "store/food_bank.h"

namespace mw {

namespace {

__extension__ typedef __int128 Wide;

// An exact non-negative fraction; every step is checked for overflow.
struct Ratio {
  // The default is 0/1, a valid zero, which decimal() returns for a missing value.
  Wide num = 0, den = 1;
};

// Euclid's method. With a = 0 it returns b, so reduced() turns a zero over any denominator into
// 0/1.
Wide gcdOf(Wide a, Wide b) {
  while (b != 0) {
    Wide t = a % b;
    a = b;
    b = t;
  }
  return a;
}

Wide times(Wide a, Wide b) {
  Wide r;
  if (__builtin_mul_overflow(a, b, &r)) raise(err::Overflow, "serving arithmetic");
  return r;
}

Ratio reduced(Wide num, Wide den) {
  const Wide g = gcdOf(num, den);
  return g > 1 ? Ratio{num / g, den / g} : Ratio{num, den};
}

// 39/50 * 100/1 becomes 39/1 and 2/1 before multiplying, which gives 78/1.
Ratio operator*(const Ratio& a, const Ratio& b) {
  // Cross-reduce first so the products stay small.
  const Ratio x = reduced(a.num, b.den), y = reduced(b.num, a.den);
  return {times(x.num, y.num), times(y.den, x.den)};
}

Ratio operator/(const Ratio& a, const Ratio& b) {
  if (b.num == 0) raise(err::IllegalCall, "division by a zero amount");
  // Must come before the swap below, which would otherwise put 0 in the denominator.
  return a * Ratio{b.den, b.num};
}

// Digits with at most one point; `emptyIsZero` for the table's missing values.
Ratio decimal(std::string_view text, bool emptyIsZero) {
  if (text.empty() && emptyIsZero) return {};
  if (!isPlainDecimal(text)) raise(err::IllegalCall, "not a decimal number: " + std::string(text));
  Wide num = 0, den = 1;
  bool point = false;
  for (char c : text) {
    if (c == '.') {
      point = true;
    } else {
      // The point is dropped and each digit after it multiplies the denominator by 10: "7.25"
      // becomes 725/100, reduced to 29/4.
      num = times(num, 10) + (c - '0');
      if (point) den = times(den, 10);
    }
  }
  return reduced(num, den);
}

// Half up to `decimals` places, written with exactly that many.
std::string roundedText(const Ratio& value, int decimals) {
  Wide scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // Adding half before the whole division rounds half up, with everything doubled to stay in whole
  // numbers. For 5/4 at one decimal: (5 * 10 * 2 + 4) / 8 = 13, written "1.3".
  const Wide n = (times(times(value.num, scale), 2) + value.den) / times(value.den, 2);
  std::string digits;
  Wide whole = n / scale, frac = n % scale;
  // Runs at least once, so that a value below 1 still gets its "0" before the point.
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(whole % 10)));
    whole /= 10;
  } while (whole > 0);
  if (decimals == 0) return digits;
  std::string fraction(decimals, '0');
  for (int i = decimals - 1; i >= 0; --i, frac /= 10)
    fraction[i] = static_cast<char>('0' + static_cast<int>(frac % 10));
  return digits + "." + fraction;
}

// The table's value columns in the screens' nutrient order.
constexpr std::array<std::string_view, NutrientCount> kColumns{
    "energy_kcal", "satfat_g",     "cholesterol_mg", "sodium_mg",  "fiber_g", "sugars_g",   "protein_g",
    "carbs_g",     "vitamin_a_iu", "vitamin_c_mg",   "calcium_mg", "iron_mg", "thiamin_mg", "niacin_mg"};

// Daily values of the percent fields (vitamin A in IU, the others in mg); an
// empty text for the nutrients written as amounts.
constexpr std::array<std::string_view, NutrientCount> kDailyValues{"", "",     "",   "",     "",   "",    "",
                                                                   "", "5000", "60", "1000", "18", "1.5", "20"};
// Decimal places of each value as the food bank holds it.
constexpr std::array<int, NutrientCount> kDecimals{0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};

// Splits a cell such as "0.5 cup, chopped=78 | 1 oz=28.35" into measures. The first gives amount
// "0.5", name "cup, chopped" and grams "78". An entry without "=" is skipped, and a head without a
// blank becomes the amount with an empty name.
std::vector<UsdaMeasure> measuresOf(std::string_view cell) {
  std::vector<UsdaMeasure> out;
  std::size_t start = 0;
  while (start < cell.size()) {
    std::size_t end = cell.find(" | ", start);
    if (end == std::string_view::npos) end = cell.size();
    std::string_view entry = cell.substr(start, end - start);
    // Steps over the three characters of " | "; after the last entry this lands past the end and
    // stops the loop.
    start = end + 3;
    const std::size_t eq = entry.rfind('=');
    if (eq == std::string_view::npos) continue;
    std::string_view head = entry.substr(0, eq);
    const std::size_t blank = head.find(' ');
    UsdaMeasure m;
    m.amount = std::string(head.substr(0, blank));
    m.name = blank == std::string_view::npos ? std::string() : std::string(head.substr(blank + 1));
    m.grams = std::string(entry.substr(eq + 1));
    out.push_back(std::move(m));
  }
  return out;
}

bool isWordChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

UsdaTable UsdaTable::load(const std::string& path) {
  CsvReader reader(readWholeFile(path));
  CsvRow row;
  if (!reader.next(row)) throw CsvError(1, "the USDA table is empty");
  // Columns are found by name, so their order in the file doesn't matter. It reads the header out
  // of `row`, so all lookups must be done before the loop below reuses `row`.
  auto column = [&](std::string_view name) {
    for (std::size_t i = 0; i < row.fields.size(); ++i)
      if (row.fields[i] == name) return i;
    throw CsvError(row.line, "the USDA table has no column \"" + std::string(name) + "\"");
  };
  const std::size_t uid = column("uid"), name = column("name"), measures = column("measures");
  std::array<std::size_t, NutrientCount> values{};
  for (int k = 0; k < NutrientCount; ++k) values[k] = column(kColumns[k]);
  const std::size_t width = row.fields.size();

  UsdaTable table;
  table.foods_.reserve(9000);
  while (reader.next(row)) {
    // Makes the column indexes taken from the header valid for this row too.
    if (row.fields.size() != width) throw CsvError(row.line, "the row has a different number of fields");
    UsdaFood food;
    food.uid = row.fields[uid];
    food.name = row.fields[name];
    for (int k = 0; k < NutrientCount; ++k) food.per100g[k] = row.fields[values[k]];
    food.measures = measuresOf(row.fields[measures]);
    // Must stay in step with foods_, because search() returns positions in upperNames_ as indexes
    // into foods_. The name is read here before `food` is moved away.
    table.upperNames_.push_back(upperLetters(food.name));
    table.foods_.push_back(std::move(food));
  }
  return table;
}

std::string UsdaTable::defaultPath() { return dataFilePath("usda-sr24.csv"); }

std::vector<std::size_t> UsdaTable::search(std::string_view words) const {
  std::vector<std::string> wanted;
  std::string word;
  // The added blank ends the last word, so it needs no handling after the loop.
  for (char c : std::string(words) + " ") {
    if (c == ' ' || c == ',') {
      if (!word.empty()) wanted.push_back(upperLetters(word));
      word.clear();
    } else {
      word += c;
    }
  }
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < upperNames_.size(); ++i) {
    const std::string& name = upperNames_[i];
    bool all = true;
    for (const std::string& w : wanted) {
      bool here = false;
      // Goes on to later occurrences when one lies inside a word: "RICE" fails within "LICORICE"
      // but is found in "LICORICE, RICE" after the blank.
      for (std::size_t at = name.find(w); at != std::string::npos && !here; at = name.find(w, at + 1))
        here = at == 0 || !isWordChar(name[at - 1]);
      if (!here) {
        all = false;
        break;
      }
    }
    if (all) found.push_back(i);
  }
  return found;
}

std::string unitFromMeasure(std::string_view measureName) {
  if (!measureName.empty() && measureName.size() <= 7) return std::string(measureName);
  // "cup, chopped" is too long and gives "cup"; a first word over 7 characters is cut, so
  // "tablespoon" gives "tablesp".
  std::string_view first = measureName.substr(0, measureName.find_first_of(" ,("));
  return std::string(first.substr(0, std::min<std::size_t>(first.size(), 7)));
}

std::array<std::string, NutrientCount> usdaValuesPerServing(const UsdaFood& food, std::string_view measureGrams,
                                                            std::string_view servingSize,
                                                            std::string_view unitsInMeasure) {
  const Ratio size = decimal(servingSize, false);
  if (size.num == 0) raise(err::IllegalCall, "a serving of 0");
  // Grams of one serving over 100: the table's values are per 100 g.
  const Ratio share = decimal(measureGrams, false) * size / decimal(unitsInMeasure, false) / Ratio{100, 1};
  std::array<std::string, NutrientCount> out;
  for (int k = 0; k < NutrientCount; ++k) {
    Ratio amount = decimal(food.per100g[k], true) * share;
    // Percents come from the unrounded amount: 250 mg of calcium per 100 g at a share of 1.56 is
    // 390 mg, and 390 * 100 / 1000 gives 39.
    if (!kDailyValues[k].empty()) amount = amount * Ratio{100, 1} / decimal(kDailyValues[k], false);
    out[k] = roundedText(amount, kDecimals[k]);
  }
  return out;
}

}  // namespace mw
