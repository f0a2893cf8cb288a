/*
 * Copies the whole page whatever the rectangle, and cuts only the bounds to the screen; putBack
 * writes just the cells within them.
 */
#include "ui/saved_screen.h"

#include <algorithm>

namespace mw {

SavedScreen::SavedScreen(const Screen& s) : SavedScreen(s, 1, 1, Screen::Rows, Screen::Cols) {}

SavedScreen::SavedScreen(const Screen& s, int top, int left, int bottom, int right)
    : cells_(s.page(0)),
      top_(std::max(top, 1)),
      left_(std::max(left, 1)),
      bottom_(std::min(bottom, Screen::Rows)),
      right_(std::min(right, Screen::Cols)),
      row_(s.row()),
      col_(s.col()),
      fg_(s.fg()),
      bg_(s.bg()) {}

void SavedScreen::putBack(Screen& s) const {
  // A rectangle wholly off the screen ends up with crossed bounds, and then nothing is written.
  if (top_ <= bottom_ && left_ <= right_) s.putRect(cells_, top_, left_, bottom_, right_);
}

void SavedScreen::restore(Screen& s) const {
  putBack(s);
  s.moveCursor(row_, col_);
  s.setColours(fg_, bg_);
}

}  // namespace mw
