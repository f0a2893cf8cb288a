#pragma once
// Copying a date's meals to another date: the user gives the date whose
// lines are copied and the date they go to, with meal entry's date prompt,
// sees the lines, and Y appends them as whole records under the new date.
// Then the sort is offered, as after meal entry.
#include <string>

#include "diary/sortfile.h"
#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

// A copy that would take a day total of the new date beyond 16 bits, or the
// meal file beyond 32,767 lines, is said on the screen and is error 6, with
// nothing written.
void CopyMealDate(Console& console, DataSet& dataSet, const SortPlatform& platform = SortPlatform::system());

}  // namespace mw
