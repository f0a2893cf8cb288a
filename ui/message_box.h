#pragma once
// The message box: a single-line box in the middle of the screen, cleared and
// redrawn before every message or question that is not part of a full screen.
// The caller writes its lines into it afterwards, in the colours it leaves.
#include "terminal/console.h"

namespace mw {

// Box at rows 9 to 18, columns 17 to 66, with a black shadow two columns to
// the left and one row below; touches only columns 15 to 66 of rows 9 to 19
// and leaves the colours at 7 on 1.
void MessageBox(Console& console);

}  // namespace mw
