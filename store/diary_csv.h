#pragma once
// The meal file as a spreadsheet reads it: <name>-diary.csv, a header row,
// then one row per meal line: the date as 2025-03-15, item, amount, unit
// and the fourteen values as plain decimals ("0.5", never ".5"), comma
// separated with quotes where a field needs them, text in UTF-8.
#include <cstddef>
#include <string>

#include "store/data_set.h"

namespace mw {

std::string diaryFileName(const std::string& dataSet);

// A date text "MM/DD/YY" as "YYYY-MM-DD": years 00 to 69 are 2000 to 2069,
// 70 to 99 are 1970 to 1999. Any other text is given back as it is, with its
// padding blanks stripped, so nothing stored is lost.
std::string isoDate(const std::string& mealDate);

// The CSV text of the meal lines held by `mealFileBytes` (whole 127-byte
// records; a trailing part of a record is not a line). Values are the
// numbers as the review reads them.
std::string diaryCsv(const std::string& mealFileBytes);

// Writes the diary of `dataSet` (complete, flushed, renamed into place) in
// the current folder, its lines read through the meal file's owner; returns
// the number of meal lines written.
std::size_t writeDiary(DataSet& dataSet);

}  // namespace mw
