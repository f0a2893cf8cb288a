#pragma once
// A short text typed into a field at a prompt: food name letters, amounts,
// a file name. The field is drawn in 1 on 7. (Dates have their masked field,
// date_input.h; the forms their edit field, edit_field.h.)
#include <string>

#include "terminal/console.h"

namespace mw {

// How much the user may type: no limit, or eight characters (the input
// ends by itself at the eighth).
enum class InputLimit { None, EightCharacters };

// How the field was left: accepted (Enter or Down), abandoned with Esc (the
// default is returned), left with the Up arrow, or with the caller's own
// key (the default is returned).
enum class InputEnd { Accepted, Escaped, Up, OwnKey };

// Lets the user type into the field at row, column. `width` columns are
// blanked when the field is redrawn. `text` comes in as the default and goes
// out as what was typed, or the default when nothing was. F5 or "?" shows
// the conversion chart and then starts the field again; F1 or ";" blanks the
// field. `ownKey`, when given, is a key text (compared whole) that leaves
// the field for the caller. Other extended keys (Left, Right, Home, Del,
// ...) are ignored. Leaves the colours at 1 on 7, with the result showing
// in the field.
InputEnd LineInput(Console& console, int row, int column, int width, std::string& text,
                   InputLimit limit = InputLimit::None, const std::string& ownKey = {});

}  // namespace mw
