#pragma once
// What the editor's steps say when the line the user chose is no longer the
// record at its place in the meal file (another program changed the file
// since the date was listed): nothing is written, and the date is listed again.
#include <string>

#include "store/meal_file.h"
#include "terminal/console.h"

namespace mw {

// Writes the notice from (row, col) on every second row, `nothing` saying
// what was not done, and waits for a key.
void ListingChanged(Console& console, int row, int col, const std::string& nothing);

// When the meal file is no longer the one `line` was listed from (another
// machine's version came in since), the same notice saying so, and true:
// the caller writes nothing. A line of no known listing is not checked.
bool ListedFileChanged(Console& console, MealFile& meals, const ListedRecord& line, int row, int col,
                       const std::string& nothing);

}  // namespace mw
