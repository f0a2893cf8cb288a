#pragma once
// The second intake table: carbohydrates, vitamins and minerals for the same
// page of dates as the daily totals table.
#include <string>

#include "core/date_page.h"
#include "terminal/console.h"

namespace mw {

// Shows the date lines that begin at record `start` (at most one page) and
// returns "LEFT" (back to the first table) or "ESC" (leave the review).
std::string VitaminTable(Console& console, const std::string& dataSet, long start);

// Clears the screen and draws the frame of the second table.
void DrawVitaminFrame(Console& console, const std::string& dataSet);
// One date line: the date and carbohydrates to niacin.
void ShowVitaminLine(Console& console, int row, const std::string& date, const LineTotals& totals);

}  // namespace mw
