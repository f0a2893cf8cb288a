#include "core/pop_up_window.h"

#include <algorithm>

#include "core/dialog_box.h"
#include "ui/box.h"
#include "ui/saved_screen.h"

namespace mw {

namespace {

Frame frameOf(int style) {
  switch (style) {
    case 1: return Frame::Single;
    case 2: return Frame::Double;
    case 3: return Frame::DoubleRules;
    case 4: return Frame::DoubleSides;
    default: return Frame::None;
  }
}

constexpr int AnimationSteps = 4;
// One delay unit of the window's growing and shrinking, in seconds. The
// steps are still drawn one by one, but at 10 ms a unit they held up a sort
// of 40 ms by 60 ms more; at 1 ms they take 6.
constexpr double DelayUnit = 0.001;

}  // namespace

PopUpWindow::PopUpWindow(Console& console, int top, int left, int height, int width, int colour, int frameStyle,
                         int shadowStyle, int speed)
    : console_(console),
      under_(console.screen(), top, left, top + height - 1 + (shadowStyle != 0 ? 1 : 0),
             left + width - 1 + (shadowStyle != 0 ? 1 : 0)),
      top_(top),
      left_(left),
      height_(height),
      width_(width),
      colour_(colour),
      frameStyle_(frameStyle),
      speed_(speed) {
  Screen& s = console.screen();
  const int row = s.row(), col = s.col(), fg = s.fg(), bg = s.bg();
  for (int k = 1; k < AnimationSteps; ++k) {
    DrawBox(s, at(k, false));
    console.pause(speed * DelayUnit);
  }
  DrawBox(s, at(AnimationSteps, shadowStyle != 0));
  s.moveCursor(row, col);
  s.setColours(fg, bg);
}

// The window at step k of the animation's steps, around its centre; the
// last step is the whole window.
Box PopUpWindow::at(int k, bool shade) const {
  const int h = std::max(1, height_ * k / AnimationSteps);
  const int w = std::max(2, width_ * k / AnimationSteps);
  const int t = top_ + (height_ - h) / 2, l = left_ + (width_ - w) / 2;
  return Box{.top = t,
             .left = l,
             .bottom = t + h - 1,
             .innerWidth = w - 2,
             .fg = byteFg(colour_),
             .bg = byteBg(colour_),
             .frame = frameOf(frameStyle_),
             .shadeRight = shade};
}

void WriteAt(Console& console, int row, int col, const std::string& text, int colour) {
  Screen& s = console.screen();
  const int r = s.row(), c = s.col(), fg = s.fg(), bg = s.bg();
  SetColourByte(s, colour);
  s.writeAt(row, col, text);
  s.moveCursor(r, c);
  s.setColours(fg, bg);
}

void PopUpWindow::close() {
  if (!open_) return;
  open_ = false;
  Screen& s = console_.screen();
  for (int k = AnimationSteps - 1; k >= 1; --k) {
    under_.putBack(s);
    DrawBox(s, at(k, false));
    console_.pause(speed_ * DelayUnit);
  }
  under_.restore(s);
}

}  // namespace mw
