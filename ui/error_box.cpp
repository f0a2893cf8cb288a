/*
 * Shows a message in the shared dialog box and holds until Enter.
 */
#include "ui/error_box.h"

#include "terminal/keys.h"
#include "ui/dialog_box.h"

namespace mw {

void ErrorBox(Console& console, const std::string& message) {
  Screen& s = console.screen();
  constexpr int topRow = DialogTop, colour = 4 * 16 + 14;
  const SavedScreen under = DrawDialogBox(s, topRow, "Error", message, colour);
  // 15 + 25 - 3 = 37, so the button fills columns 37 to 42, the middle of 15 to 64.
  s.writeAt(topRow + 5, DialogLeft + DialogWidth / 2 - 3, " Okay ", 0, 7);
  SetColourByte(s, colour);
  while (console.waitKey() != key::Enter) {
  }
  under.restore(s);
}

}  // namespace mw
