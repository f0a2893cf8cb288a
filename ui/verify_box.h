#pragma once
// The sort's verify box: the dialog box titled "Verify" with the buttons
// "Yes" and "No"; it puts back the screen it covered.
#include <string>

#include "terminal/console.h"

namespace mw {

// The box at row DialogTop in yellow on blue, Yes selected at first when
// `yesSelected`, else No. Tab moves the selection, Enter takes it, Y or N
// answer at once. True for Yes.
bool VerifyBox(Console& console, const std::string& message, bool yesSelected = true);

}  // namespace mw
