/*
 * Draws a framed box from the top row down, changing colours between the shadow and the box on
 * each row that has both. The top row has no shadow, and the row below the box is shadow alone.
 */
#include "ui/shadowed_box.h"

#include "ui/char_run.h"

namespace mw {

void DrawShadowedBox(Screen& s, const ShadowedBox& b) {
  // Code page 437 lines: single 218 191 192 217 196 179, double 201 187 200 188 205 186.
  const bool d = b.doubleLines;
  const int horizontal = d ? 205 : 196, vertical = d ? 186 : 179;
  const std::string rule = charRun(horizontal, b.innerWidth);
  const int shadowLeft = b.left - b.shadowWidth;
  const std::string shadow = charRun(' ', b.shadowWidth);

  s.moveCursor(b.top, b.left);
  s.setColours(b.fg, b.bg);
  s.writeLine(charRun(d ? 201 : 218, 1) + rule + charRun(d ? 187 : 191, 1));
  const std::string side = charRun(vertical, 1) + charRun(' ', b.innerWidth) + charRun(vertical, 1);
  for (int r = b.top + 1; r < b.bottom; ++r) {
    s.moveCursor(r, shadowLeft);
    s.setColours(b.shadowFg, b.shadowBg);
    s.write(shadow);
    s.setColours(b.fg, b.bg);
    s.write(side);
  }
  s.moveCursor(b.bottom, shadowLeft);
  s.setColours(b.shadowFg, b.shadowBg);
  s.write(shadow);
  s.setColours(b.fg, b.bg);
  // bottomMiddle is written as it comes, so the caller must make it innerWidth columns wide to
  // keep the corner in place.
  s.writeLine(charRun(d ? 200 : 192, 1) + (b.bottomMiddle.empty() ? rule : b.bottomMiddle) + charRun(d ? 188 : 217, 1));
  s.moveCursor(b.bottom + 1, shadowLeft);
  s.setColours(b.shadowFg, b.shadowBg);
  // Starting shadowWidth columns left of the box, this row ends as many columns short of its right
  // side.
  s.writeLine(charRun(' ', b.innerWidth + 2));
  s.setColours(b.fg, b.bg);
}

}  // namespace mw
