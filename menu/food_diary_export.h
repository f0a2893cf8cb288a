#pragma once
// Exporting the meal file for a spreadsheet: <name>-diary.csv in the current
// folder, one row per meal line (the date text, item, amount, unit and the
// fourteen values), comma separated with quotes where a field needs them.
#include <string>

#include "terminal/console.h"

namespace mw {

std::string diaryFileName(const std::string& dataSet);

// The CSV text of the meal lines held by `mealFileBytes` (whole 127-byte
// records; a trailing part of a record is not a line). Values are the
// numbers as the review reads them, written plainly ("120", "0.5").
std::string diaryCsv(const std::string& mealFileBytes);

// Writes the file (complete, flushed, renamed into place) and says where it went.
void ExportDiaryScreen(Console& console, const std::string& dataSet);

}  // namespace mw
