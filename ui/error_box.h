#pragma once
// The sort's error box: the dialog box titled "Error" with the button
// "Okay"; it puts back the screen it covered.
#include <string>

#include "terminal/console.h"

namespace mw {

// The box at row DialogTop in yellow on red, the message on its third row.
// Only Enter closes it; the nine rows it covered are restored, with the
// cursor and colours.
void ErrorBox(Console& console, const std::string& message);

}  // namespace mw
