#pragma once
// The one routine through which the user types a short text into a field:
// food name letters, amounts, a date. The field is drawn in 1 on 7.
#include <string>

#include "terminal/console.h"

namespace mw {

// Lets the user type into the field at row, column. `width` columns are
// blanked when the field is redrawn. `text` comes in as the default and goes
// out as what was typed, or the default when nothing was. `status` comes in
// as the limit word ("eight" ends the input by itself after 8 characters) and
// goes out as "" (accepted: Enter or Down), "ESC" (abandoned; the default is
// returned) or "UP" (left with the Up arrow). F5 or "?" shows the conversion
// chart and then starts the field again; F1 or ";" blanks the field. Other
// extended keys (Left, Right, Home, Del, ...) are ignored. Leaves the colours
// at 1 on 7, with the result showing in the field.
void LineInput(Console& console, int row, int column, int width, std::string& text, std::string& status);

}  // namespace mw
