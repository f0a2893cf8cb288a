#include "core/listing_changed.h"

namespace mw {

void ListingChanged(Console& console, int row, int col, const std::string& nothing) {
  Screen& s = console.screen();
  s.writeAt(row, col, "The meal file changed after it was listed.");
  s.writeAt(row + 2, col, nothing);
  s.writeAt(row + 4, col, "Press any key to see the date again.");
  console.waitKey();
}

}  // namespace mw
