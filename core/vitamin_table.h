#pragma once
// The second intake table: carbohydrates, vitamins and minerals for the same
// page of dates as the daily totals table.
#include <string>

#include "core/date_page.h"
#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

// How the second table was left: Left goes back to the first table, Esc
// leaves the review.
enum class VitaminTableEnd { BackToTotals, LeaveReview };

// Shows the date lines that begin at record `start` (at most one page) until
// the user leaves it.
VitaminTableEnd VitaminTable(Console& console, DataSet& dataSet, long start);

// Clears the screen and draws the frame of the second table.
void DrawVitaminFrame(Console& console, const DataSet& dataSet);
// One date line: the date and carbohydrates to niacin.
void ShowVitaminLine(Console& console, int row, const std::string& date, const LineTotals& totals);

}  // namespace mw
