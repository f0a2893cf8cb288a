#pragma once
// Foods from comma-separated text in the columns of the starter food bank
// (name, serving_unit, serving_size, calories, satfat_g, cholesterol_mg,
// sodium_mg, carbohydrates_g, fiber_g, sugars_g, protein_g, vitamin_a_pct,
// vitamin_c_pct, calcium_pct, iron_pct, thiamin_pct, niacin_pct; found by
// name, in any order, other columns ignored), and the writing of a whole
// food bank.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "store/csv.h"
#include "store/records.h"

namespace mw {

// One food as the food bank holds it: record n of <name>.dsc and of <name>.hfl.
struct Food {
  FoodNameRecord name;
  FoodItemRecord item;
};

// Where each food column stands in the rows of one file.
class FoodColumns {
 public:
  static constexpr int Count = 17;
  // The column names, in the order of `index`.
  static const std::array<std::string_view, Count>& names();
  // From the header row; a missing or repeated column raises CsvError.
  static FoodColumns fromHeader(const CsvRow& header);
  int index(int column) const { return index_[column]; }
  std::size_t width() const { return width_; }

 private:
  std::array<int, Count> index_{};
  std::size_t width_ = 0;
};

// One row made a food. Names and units lose surrounding blanks, are read as
// UTF-8 and kept as code page 437 bytes: 1 to 25 and 1 to 7 of the
// characters of store/name_text.h; a character beyond them is named.
// serving_size must be a number above 0 and an empty value cell stands for 0.
// Numbers are kept as the row writes them (decimals included, a decimal
// comma as a point) behind one blank, which is dropped only when the number
// fills the field without it; "1,500" (a thousands comma or a decimal one?)
// is refused.
// A row that cannot be stored raises CsvError naming its line and why.
Food foodFromRow(const FoodColumns& columns, const CsvRow& row);

struct RefusedRow {
  long line;
  std::string reason;
};

struct FoodCsv {
  std::vector<Food> foods;          // in file order
  std::vector<RefusedRow> refused;  // bad rows and repeated names, in file order
};

// Every row of the text after the header. A row whose name repeats an
// earlier row's (letter case ignored) is refused. A missing header or a
// malformed text (an unclosed quote) raises CsvError.
FoodCsv readFoodCsv(std::string text);
// The same, but the first refused row raises CsvError.
std::vector<Food> readFoodCsvStrict(std::string text);

// Writes <dataSet>.hfl and <dataSet>.dsc whole, record for record in the
// food bank's order (upper-cased ItemName, ties by the exact bytes), through
// complete, flushed new files renamed over the old ones, .hfl first.
void writeFoodBank(const std::string& dataSet, std::vector<Food> foods);

}  // namespace mw
