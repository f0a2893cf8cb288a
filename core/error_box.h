#pragma once
// The sort's error box: the dialog box titled "Error" with the button
// "Okay"; it puts back the screen it covered.
#include <string>

#include "terminal/console.h"

namespace mw {

// The box at `topRow`, yellow on red (`colour` 0) or the colour byte given
// (background * 16 + foreground), the message on its third row. Only Enter
// closes it; the nine rows from `topRow` are restored, with the cursor and
// colours. No mouse is driven, so `mouse` changes nothing.
void ErrorBox(Console& console, int topRow, const std::string& message, int colour, bool mouse);

}  // namespace mw
