#pragma once
// A pop-up window: framed, it grows from its centre, holds a line or two of
// text, and shrinks away again when closed, putting back the screen it
// covered.
#include <string>

#include "terminal/console.h"
#include "ui/box.h"
#include "ui/saved_screen.h"

namespace mw {

struct PopUpPlace {
  int top, left, height, width;
  int colour;  // background * 16 + foreground, of the blanks and the frame
  Frame frame;
  bool shadow;  // on the right and below: the covered cells turn dark grey on black
  int speed;    // delay units per step of growing and shrinking
};

// The window keeps what was under it itself; one left by an error is
// covered by the error screen and simply forgotten.
class PopUpWindow {
 public:
  PopUpWindow(Console& console, const PopUpPlace& place);
  PopUpWindow(const PopUpWindow&) = delete;
  PopUpWindow& operator=(const PopUpWindow&) = delete;

  // The text at that place in the window's colour; the cursor and the
  // colours stay as they were.
  void write(int row, int col, const std::string& text);
  // Shrinks it step by step and restores what was under it.
  void close();

 private:
  Box at(int k, bool shade) const;

  Console& console_;
  PopUpPlace place_;
  SavedScreen under_;
  bool open_ = true;
};

}  // namespace mw
