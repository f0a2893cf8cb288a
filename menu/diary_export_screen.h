#pragma once
// Menu choice 9: the diary written for a spreadsheet (store/diary_csv.h),
// and a box that says where it went.
#include <string>

#include "terminal/console.h"

namespace mw {

void ExportDiaryScreen(Console& console, const std::string& dataSet);

}  // namespace mw
