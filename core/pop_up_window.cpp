#include "core/pop_up_window.h"

#include <algorithm>
#include <vector>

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

struct OpenedWindow {
  SavedScreen under;
  int top, left, height, width, colour, frameStyle;

  // The window at step k of the animation's steps, around its centre; the
  // last step is the whole window.
  Box at(int k, bool shade) const {
    const int h = std::max(1, height * k / AnimationSteps);
    const int w = std::max(2, width * k / AnimationSteps);
    const int t = top + (height - h) / 2, l = left + (width - w) / 2;
    return Box{.top = t,
               .left = l,
               .bottom = t + h - 1,
               .innerWidth = w - 2,
               .fg = byteFg(colour),
               .bg = byteBg(colour),
               .frame = frameOf(frameStyle),
               .shadeRight = shade};
  }
};

std::vector<OpenedWindow>& windows() {
  static std::vector<OpenedWindow> stack;
  return stack;
}

}  // namespace

void OpenWindow(Console& console, int top, int left, int height, int width, int colour, int frameStyle, int shadowStyle,
                int speed) {
  Screen& s = console.screen();
  const bool shadow = shadowStyle != 0;
  const int row = s.row(), col = s.col(), fg = s.fg(), bg = s.bg();
  OpenedWindow w{SavedScreen(s, top, left, top + height - 1 + (shadow ? 1 : 0), left + width - 1 + (shadow ? 1 : 0)),
                 top,
                 left,
                 height,
                 width,
                 colour,
                 frameStyle};
  for (int k = 1; k < AnimationSteps; ++k) {
    DrawBox(s, w.at(k, false));
    console.pause(speed * DelayUnit);
  }
  DrawBox(s, w.at(AnimationSteps, shadow));
  s.moveCursor(row, col);
  s.setColours(fg, bg);
  windows().push_back(std::move(w));
}

void WriteAt(Console& console, int row, int col, const std::string& text, int colour) {
  Screen& s = console.screen();
  const int r = s.row(), c = s.col(), fg = s.fg(), bg = s.bg();
  setColourByte(s, colour);
  s.writeAt(row, col, text);
  s.moveCursor(r, c);
  s.setColours(fg, bg);
}

void CloseWindow(Console& console, int speed) {
  if (windows().empty()) return;
  OpenedWindow w = std::move(windows().back());
  windows().pop_back();
  Screen& s = console.screen();
  for (int k = AnimationSteps - 1; k >= 1; --k) {
    w.under.putBack(s);
    DrawBox(s, w.at(k, false));
    console.pause(speed * DelayUnit);
  }
  w.under.restore(s);
}

}  // namespace mw
