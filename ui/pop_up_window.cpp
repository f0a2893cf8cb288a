#include "ui/pop_up_window.h"

#include <algorithm>

#include "ui/box.h"
#include "ui/dialog_box.h"
#include "ui/saved_screen.h"

namespace mw {

namespace {

constexpr int AnimationSteps = 4;
// One delay unit of the window's growing and shrinking, in seconds: the
// steps are still drawn one by one, and their six units stay short beside
// the sort the window stands over.
constexpr double DelayUnit = 0.001;

}  // namespace

PopUpWindow::PopUpWindow(Console& console, const PopUpPlace& place)
    : console_(console),
      place_(place),
      under_(console.screen(), place.top, place.left, place.top + place.height - 1 + (place.shadow ? 1 : 0),
             place.left + place.width - 1 + (place.shadow ? 1 : 0)) {
  Screen& s = console.screen();
  const int row = s.row(), col = s.col(), fg = s.fg(), bg = s.bg();
  for (int k = 1; k < AnimationSteps; ++k) {
    DrawBox(s, at(k, false));
    console.pause(place.speed * DelayUnit);
  }
  DrawBox(s, at(AnimationSteps, place.shadow));
  s.moveCursor(row, col);
  s.setColours(fg, bg);
}

// The window at step k of the animation's steps, around its centre; the
// last step is the whole window.
Box PopUpWindow::at(int k, bool shade) const {
  const int h = std::max(1, place_.height * k / AnimationSteps);
  const int w = std::max(2, place_.width * k / AnimationSteps);
  const int t = place_.top + (place_.height - h) / 2, l = place_.left + (place_.width - w) / 2;
  return Box{.top = t,
             .left = l,
             .bottom = t + h - 1,
             .innerWidth = w - 2,
             .fg = byteFg(place_.colour),
             .bg = byteBg(place_.colour),
             .frame = place_.frame,
             .shadeRight = shade};
}

void PopUpWindow::write(int row, int col, const std::string& text) {
  Screen& s = console_.screen();
  const int r = s.row(), c = s.col(), fg = s.fg(), bg = s.bg();
  SetColourByte(s, place_.colour);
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
    console_.pause(place_.speed * DelayUnit);
  }
  under_.restore(s);
}

}  // namespace mw
