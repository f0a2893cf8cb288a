/*
 * Asks a yes-or-no question in a dialog box and returns the answer. VerifyBox holds the screen
 * that DrawDialogBox hands back, then loops: both buttons are drawn from one flag, and a key flips
 * the flag, settles it or is ignored. The covered screen is restored once the loop ends, before
 * the answer is returned.
 */
#include "ui/verify_box.h"

#include "terminal/keys.h"
#include "ui/box.h"
#include "ui/char_run.h"
#include "ui/dialog_box.h"

namespace mw {

namespace {

constexpr int YesLeft = 24, NoLeft = 46, ButtonWidth = 10;

// The selected button is raised: framed, its label in white.
void drawButton(Screen& s, int top, int left, const std::string& label, bool selected, int colour) {
  const int fg = byteFg(colour), bg = byteBg(colour);
  // An odd blank goes to the right: "Yes" leaves 5 of the 8 inner columns, 2 before and 3 after. A
  // label must not be longer than those 8.
  const int pad = ButtonWidth - 2 - static_cast<int>(label.size());
  const std::string face = charRun(' ', pad / 2) + label + charRun(' ', pad - pad / 2);
  DrawBox(s, {.top = top,
              .left = left,
              .bottom = top + 2,
              .innerWidth = ButtonWidth - 2,
              .fg = fg,
              .bg = bg,
              .frame = selected ? Frame::Single : Frame::None});
  if (selected)
    s.writeAt(top + 1, left + 1, face, 15, bg);
  else
    s.writeAt(top + 1, left + 1, face);
}

}  // namespace

bool VerifyBox(Console& console, const std::string& message, bool yesSelected) {
  Screen& s = console.screen();
  constexpr int topRow = DialogTop, colour = 1 * 16 + 14;
  const SavedScreen under = DrawDialogBox(s, topRow, "Verify", message, colour);
  bool yes = yesSelected;
  for (;;) {
    drawButton(s, topRow + 4, YesLeft, "Yes", yes, colour);
    drawButton(s, topRow + 4, NoLeft, "No", !yes, colour);
    const std::string k = console.waitKey();
    if (k == key::Tab) {
      yes = !yes;
    } else if (k == key::Enter) {
      break;
    } else if (k == "Y" || k == "y") {
      yes = true;
      break;
    } else if (k == "N" || k == "n") {
      yes = false;
      break;
    }
  }
  under.restore(s);
  return yes;
}

}  // namespace mw
