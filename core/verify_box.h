#pragma once
// The sort's verify box: the dialog box titled "Verify" with the buttons
// "Yes" and "No"; it puts back the screen it covered.
#include <string>

#include "terminal/console.h"

namespace mw {

// The box at `topRow` in yellow on blue (`colour` 0) or the colour byte
// given, Yes selected when `preselected` is 1, No for any other value. Tab
// moves the selection, Enter takes it, Y or N answer at once. True for Yes.
bool VerifyBox(Console& console, int preselected, int topRow, const std::string& message, int colour, bool mouse);

}  // namespace mw
