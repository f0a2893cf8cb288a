#pragma once
// The sort's pop-up windows: a framed window that grows from its centre,
// text written into it, and its closing, which puts back the screen it
// covered.
#include <string>

#include "terminal/console.h"
#include "ui/box.h"
#include "ui/saved_screen.h"

namespace mw {

// A window that grows from its centre in `speed` delay units per step,
// filled with blanks in `colour` (background * 16 + foreground) and framed,
// and shrinks away again when closed. Frame styles: 1 single, 2 double, 3
// double top and bottom with single sides, 4 single top and bottom with
// double sides, 0 none. Shadow style 0 is none; any other puts the shadow on
// the right and below (the covered cells turn dark grey on black). The
// window keeps what was under it itself; one left by an error is covered by
// the error screen and simply forgotten.
class PopUpWindow {
 public:
  PopUpWindow(Console& console, int top, int left, int height, int width, int colour, int frameStyle, int shadowStyle,
              int speed);
  PopUpWindow(const PopUpWindow&) = delete;
  PopUpWindow& operator=(const PopUpWindow&) = delete;

  // Shrinks it step by step and restores what was under it.
  void close();

 private:
  Box at(int k, bool shade) const;

  Console& console_;
  SavedScreen under_;
  int top_, left_, height_, width_, colour_, frameStyle_, speed_;
  bool open_ = true;
};

// Writes the text at that place in the colour byte without moving the cursor.
void WriteAt(Console& console, int row, int col, const std::string& text, int colour);

}  // namespace mw
