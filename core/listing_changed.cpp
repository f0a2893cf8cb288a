/*
 * Shows a three-line notice and waits for a key, either unconditionally or after comparing the
 * file with the listing's generation; nothing here writes to the file.
 */
#include "core/listing_changed.h"

namespace mw {

namespace {
void tellChanged(Console& console, int row, int col, const std::string& what, const std::string& nothing) {
  Screen& s = console.screen();
  s.writeAt(row, col, what);
  s.writeAt(row + 2, col, nothing);
  s.writeAt(row + 4, col, "Press any key to see the date again.");
  console.waitKey();
}
}  // namespace

void ListingChanged(Console& console, int row, int col, const std::string& nothing) {
  tellChanged(console, row, col, "The meal file changed after it was listed.", nothing);
}

bool ListedFileChanged(Console& console, MealFile& meals, const ListedRecord& line, int row, int col,
                       const std::string& nothing) {
  // Generation 0 marks a line of no known listing, so it answers false without asking the file.
  if (line.generation == 0 || meals.unchangedSince(line.generation)) return false;
  tellChanged(console, row, col, "The meal file changed on another machine.", nothing);
  return true;
}

}  // namespace mw
