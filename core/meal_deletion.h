#pragma once
// Removing meal lines: the records that stay are written, in their order, to
// mealtemp.tmp, which then replaces the meal file by rename once it is
// complete and flushed; an interruption leaves the old file or the new one.
#include <functional>
#include <string>

#include "store/handoff.h"
#include "store/records.h"
#include "terminal/console.h"

namespace mw {

// The rewriting pass: keeps the records for which `keep` is true. `progress`
// is told the position of each record read and the record count. A leftover
// mealtemp.tmp from an interrupted pass is removed first.
void RewriteMealFile(const std::string& mealFileName, const std::function<bool(const MealRecord&)>& keep,
                     const std::function<void(long position, long count)>& progress);

// Removes every line of `date` whose item name begins with the 15-character `name`.
void DeleteLine(Console& console, const std::string& dataSet, const std::string& name, const std::string& date);

// Asks for a date and removes all its lines; returns at once on ESC.
void DeleteDate(Console& console, const std::string& dataSet);

}  // namespace mw
