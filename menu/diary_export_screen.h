#pragma once
// Menu choice 9: the diary written for a spreadsheet (store/diary_csv.h),
// and a box that says where it went.
#include <string>

#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

void ExportDiaryScreen(Console& console, DataSet& dataSet);

}  // namespace mw
