#pragma once
// Removing meal lines: the records that stay are written, in their order, as
// the meal file's new content (a FileChange, store/file_change.h); an
// interruption leaves the old file or the new one.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "store/data_set.h"
#include "store/handoff.h"
#include "store/meal_file.h"
#include "store/records.h"
#include "terminal/console.h"

namespace mw {

// The rewriting pass over the meal file as it is now: keeps the records for
// which `keep(position, record bytes)` is true. `progress` is told the position of
// each record read and the record count. A leftover mealtemp.tmp of the older
// suite's is removed first.
void RewriteMealFile(MealFile& meals, const std::function<bool(long, std::string_view)>& keep,
                     const std::function<void(long position, long count)>& progress);

// Removes the line the editor listed, and only it: when the record at its
// position is no longer the one listed, nothing is written and the window
// says so. Position 0 (no line) rewrites the file keeping every record.
void DeleteLine(Console& console, DataSet& dataSet, const ListedRecord& line);

// Asks for a date and removes all its lines; returns at once on ESC. When
// the meal file is no longer of `listedGeneration` (the review's page was
// listed from another version; 0: not known), nothing is deleted and the
// box says so.
void DeleteDate(Console& console, DataSet& dataSet, std::uint64_t listedGeneration = 0);

}  // namespace mw
