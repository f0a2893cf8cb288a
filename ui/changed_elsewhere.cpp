/*
 * Passes TellInBox four lines, the file's name opening the first, and reports nothing back.
 */
#include "ui/changed_elsewhere.h"

#include "ui/tell_box.h"

namespace mw {

void TellChangedElsewhere(Console& console, const std::string& file) {
  TellInBox(console, {file + " changed on another machine", "since it was shown here.", "Nothing was written.",
                      "It is shown again as it is now."});
}

}  // namespace mw
