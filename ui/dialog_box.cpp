/*
 * Builds a dialog from two DrawBox calls, the outer one first because it blanks its whole area,
 * and returns the covered cells for the caller to put back.
 */
#include "ui/dialog_box.h"

#include "ui/box.h"

namespace mw {

void SetColourByte(Screen& s, int colour) { s.setColours(byteFg(colour), byteBg(colour)); }

SavedScreen DrawDialogBox(Screen& s, int top, const std::string& title, const std::string& message, int colour) {
  // Taken before drawing, one row and one column beyond the box for its shade: at top 9, rows 9 to
  // 17.
  SavedScreen under(s, top, DialogLeft, top + DialogHeight, DialogLeft + DialogWidth);
  const int fg = byteFg(colour), bg = byteBg(colour);
  DrawBox(s, {.top = top,
              .left = DialogLeft,
              .bottom = top + DialogHeight - 1,
              .innerWidth = DialogWidth - 2,
              .fg = fg,
              .bg = bg,
              .frame = Frame::Double,
              .shadeRight = true});
  DrawBox(s, {.top = top + 1,
              .left = DialogLeft + 2,
              .bottom = top + 3,
              .innerWidth = DialogWidth - 6,
              .fg = fg,
              .bg = bg,
              .title = " " + title + " ",
              .titleOffset = 2});
  s.writeAt(top + 2, 20, message.substr(0, 40), 15, bg);
  return under;
}

}  // namespace mw
