#pragma once
// A page of date lines, shared by both intake tables: meal records are read
// from a position down towards record 1 and every run of consecutive records
// with the same date becomes one line with its totals. A page holds 14 lines
// (rows 7 to 20), and a 15th on row 21 when record 1 starts a new date right
// after the 14th.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "store/meal_file.h"
#include "store/meal_value.h"
#include "store/records.h"
#include "terminal/screen.h"

namespace mw {

using LineTotals = std::array<std::int32_t, 7>;

// The seven value columns of a table: the nutrient field, whether it is a
// percent field (one whose trailing "% " is dropped before it is read), and
// the screen column and pattern its total is written with.
struct TableColumns {
  std::array<Field, 7> fields;
  std::array<bool, 7> percent;
  std::array<int, 7> columns;
  std::array<const char*, 7> patterns;
};
extern const TableColumns TotalsColumns;   // calories to protein
extern const TableColumns VitaminColumns;  // carbohydrates to niacin

struct DatePage {
  long firstRead = 0;  // the position the listing started at
  long stop = 0;       // where it ended: the first record of the next date, or 1
  bool full() const { return stop != 1; }
};

using ShowLine = std::function<void(int row, const std::string& date, const LineTotals& totals)>;

// One date line in 7 on 1: the date at column 2, then the totals.
void writeDateLine(Screen& screen, int row, const std::string& date, const LineTotals& totals,
                   const TableColumns& columns);

// Lists one page from `start` (clamped to the record count, which must not be
// 0) and hands each finished date line to `show` with its screen row.
DatePage listDatePage(const MealFile& meals, long start, const TableColumns& columns, const ShowLine& show);

}  // namespace mw
