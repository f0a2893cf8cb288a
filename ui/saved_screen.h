#pragma once
// The one way to save and restore the screen: what a pop-up covers is kept
// in memory (a rectangle of the visible page, the cursor and the colours)
// and put back as it was. Saves nest freely, each in its own object.
#include "terminal/screen.h"

namespace mw {

class SavedScreen {
 public:
  // The whole screen.
  explicit SavedScreen(const Screen& s);
  // Rows top to bottom, columns left to right, cut to the screen.
  SavedScreen(const Screen& s, int top, int left, int bottom, int right);

  // The saved cells as they were; the cursor and colours stay as they are.
  void putBack(Screen& s) const;
  // The saved cells, the cursor and the colours as they were.
  void restore(Screen& s) const;

 private:
  Screen::Page cells_;
  int top_, left_, bottom_, right_;
  int row_, col_, fg_, bg_;
};

}  // namespace mw
