/*
 * Saves what lies under the box while drawing it, then holds the console in a key loop until Enter
 * and puts the saved screen back.
 */
#include "core/error_box.h"

#include "core/dialog_box.h"
#include "terminal/keys.h"

namespace mw {

void ErrorBox(Console& console, int topRow, const std::string& message, int colour, bool /*mouse*/) {
  Screen& s = console.screen();
  if (colour == 0) colour = 4 * 16 + 14;
  const SavedScreen under = DrawDialogBox(s, topRow, "Error", message, colour);
  // The button text is six characters, so starting three columns left of the middle centres it.
  s.writeAt(topRow + 5, DialogLeft + DialogWidth / 2 - 3, " Okay ", 0, 7);
  setColourByte(s, colour);
  while (console.waitKey() != key::Enter) {
  }
  under.restore(s);
}

}  // namespace mw
