#pragma once
// The USDA food table shipped beside the programs (usda-sr24.csv: every food
// per 100 g with its household measures), searched by words, and the values
// of one serving computed from it the way the starter food bank's were:
// exact arithmetic, percents of the daily values from the unrounded amounts,
// rounding half up once at the end, a missing value taken as 0.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "store/records.h"

namespace mw {

struct UsdaMeasure {
  std::string amount;  // the text before the first blank ("0.5")
  std::string name;    // between the amount and the last "=" ("cup, chopped")
  std::string grams;   // after the last "=": the weight of the whole measure
};

struct UsdaFood {
  std::string uid;
  std::string name;
  // Per 100 g as the table writes them, in the screens' nutrient order
  // (Calories first, Carbohydrates after Protein); "" where the table has no value.
  std::array<std::string, NutrientCount> per100g;
  std::vector<UsdaMeasure> measures;
};

class UsdaTable {
 public:
  // Reads the table; a missing file is error 53, a malformed one CsvError.
  static UsdaTable load(const std::string& path);
  // The table beside the running program.
  static std::string defaultPath();

  const std::vector<UsdaFood>& foods() const { return foods_; }
  // The foods (indexes into foods(), in table order) whose name holds every
  // word of `words` at the start of one of its words, letter case ignored.
  // Words are separated by blanks or commas; no words finds every food.
  std::vector<std::size_t> search(std::string_view words) const;

 private:
  std::vector<UsdaFood> foods_;
  std::vector<std::string> upperNames_;
};

// A unit for the food bank (at most 7 characters) from a measure's name: the
// whole name when it fits, otherwise its first word.
std::string unitFromMeasure(std::string_view measureName);

// The fourteen values of one serving as the food form takes them (calories,
// cholesterol, sodium and the percents whole numbers, the grams one decimal).
// One serving is `servingSize` units of a measure that weighs `measureGrams`
// for `unitsInMeasure` units ("0.5 cup=78": 78 g for 0.5 units); grams as the
// unit are measure "1", units "1". Every argument is a decimal text; a bad
// text, or units or a size of 0, is error 5.
std::array<std::string, NutrientCount> usdaValuesPerServing(const UsdaFood& food, std::string_view measureGrams,
                                                            std::string_view servingSize,
                                                            std::string_view unitsInMeasure);

}  // namespace mw
