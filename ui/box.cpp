/*
 * Turns a Box description into writes on the screen. frameChars picks the line characters, and
 * DrawBox builds each row as one string and writes it after its piece of the left shadow. The
 * lower shadow and the shade follow the rows, and the shade reads back the cells it recolours.
 */
#include "ui/box.h"

#include <algorithm>

#include "ui/char_run.h"

namespace mw {

namespace {

struct FrameChars {
  int topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

FrameChars frameChars(Frame frame) {
  switch (frame) {
    case Frame::Single: return {218, 191, 192, 217, 196, 179};
    case Frame::Double: return {201, 187, 200, 188, 205, 186};
    case Frame::DoubleRules: return {213, 184, 212, 190, 205, 179};
    case Frame::DoubleSides: return {214, 183, 211, 189, 196, 186};
    case Frame::None: break;
  }
  return {' ', ' ', ' ', ' ', ' ', ' '};
}

// The dark grey on black of a shade, the character kept.
void shade(Screen& s, int r, int c) {
  // A box at the screen's edge casts its shade past it, so the range is checked before the cell is
  // read.
  if (r < 1 || r > Screen::Rows || c < 1 || c > Screen::Cols) return;
  s.setColours(8, 0);
  s.writeAt(r, c, std::string(1, static_cast<char>(s.cell(r, c).ch)));
}

}  // namespace

void DrawBox(Screen& s, const Box& b) {
  const int width = b.innerWidth + 2;
  const int shadowLeft = b.left - b.shadowWidth;
  const std::string shadow = charRun(' ', b.shadowWidth);
  auto line = [&](int row, const std::string& text) {
    // The top row gets no shadow, which makes the shadow look one row lower than the box.
    if (b.shadowWidth > 0 && row > b.top) s.writeAt(row, shadowLeft, shadow, b.shadowFg, b.shadowBg);
    s.writeAt(row, b.left, text, b.fg, b.bg);
  };

  if (b.bottom == b.top) {
    line(b.top, charRun(' ', width));
  } else if (b.bottom > b.top) {
    const FrameChars f = frameChars(b.frame);
    const std::string rule = charRun(f.horizontal, b.innerWidth);
    std::string top = charRun(f.topLeft, 1) + rule + charRun(f.topRight, 1);
    // The title stays between the corners.
    if (b.titleOffset >= 1 && b.titleOffset < width - 1) {
      // With innerWidth 10 the right corner has index 11, so a title at offset 2 has 11 - 2 = 9
      // characters of room, indexes 2 to 10.
      const auto room = static_cast<std::size_t>(width - 1 - b.titleOffset);
      const std::string title = b.title.substr(0, room);
      top.replace(static_cast<std::size_t>(b.titleOffset), title.size(), title);
    }
    line(b.top, top);
    const std::string side = charRun(f.vertical, 1) + charRun(' ', b.innerWidth) + charRun(f.vertical, 1);
    for (int r = b.top + 1; r < b.bottom; ++r) line(r, side);
    // bottomMiddle is neither cut nor padded: the caller must pass innerWidth characters to keep
    // the right corner in line.
    line(b.bottom,
         charRun(f.bottomLeft, 1) + (b.bottomMiddle.empty() ? rule : b.bottomMiddle) + charRun(f.bottomRight, 1));
  }
  if (b.shadowWidth > 0) s.writeAt(b.bottom + 1, shadowLeft, charRun(' ', width), b.shadowFg, b.shadowBg);
  if (b.shadeRight) {
    for (int r = b.top + 1; r <= b.bottom + 1; ++r) shade(s, r, b.left + width);
    for (int c = b.left + 1; c < b.left + width; ++c) shade(s, b.bottom + 1, c);
  }
  s.setColours(b.fg, b.bg);
}

}  // namespace mw
