#pragma once
// The review of past meals: one line of totals per date, the dates stored
// last first, 14 to a page. From here the user opens a date in the meal-day
// editor (F1), deletes a date (DEL), switches to the second table (right
// arrow) and sees the overall daily averages (F8).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/date_page.h"
#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

// Runs the review of the data set's meal file until ESC.
void ReviewScreen(Console& console, DataSet& dataSet);

// Clears the screen and draws the frame of the daily totals table.
void DrawTotalsFrame(Console& console, const DataSet& dataSet);
// One date line: the date and calories to protein.
void ShowTotalsLine(Console& console, int row, const std::string& date, const LineTotals& totals);

// The frame both intake tables share: title, grid, F8 line and the column
// headings of row 5 (column, text), all but " DEL to delete ".
using Heading = std::pair<int, std::string_view>;
void DrawIntakeFrame(Console& console, const DataSet& dataSet, const std::vector<Heading>& headings);

}  // namespace mw
