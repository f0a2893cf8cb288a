#pragma once
// The framed window of the review screens: a double-line window over most of
// the screen with a black shadow one column to the left and one row below.
#include "terminal/console.h"

namespace mw {

// Window at rows 5 to 22, columns 8 to 72, shadow at column 7 (rows 6 to 23)
// and on row 23. Mode 1 gives a plain bottom border, mode 2 puts " Esc to
// exit " into it; any other mode is error 5. Leaves the colours at 7 on 1.
void FramedWindow(Console& console, int mode);

}  // namespace mw
