#pragma once
// Importing foods from a CSV file of the current folder, in the starter
// food bank's columns: the foods whose names are new are added, the others
// skipped, and the rows that cannot be stored refused.
#include <string>

#include "store/data_set.h"
#include "store/food_bank.h"
#include "terminal/console.h"

namespace mw {

struct ImportReport {
  int added = 0;
  int skipped = 0;  // the food bank holds the name already (letter case ignored)
  int refused = 0;  // rows that cannot be stored, and names that repeat an earlier row
  long firstRefusedLine = 0;
  std::string firstRefusedReason;
};

// Adds the new foods of `csvText` to `bank` in one rewrite. A text that
// cannot be read at all (no header, a quote left open) raises CsvError and
// adds nothing.
ImportReport importFoods(FoodBank& bank, std::string csvText);

// Asks for the file name (a file of the current folder) and reports the counts.
void ImportFoodsScreen(Console& console, DataSet& dataSet);

}  // namespace mw
