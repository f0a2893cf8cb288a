#pragma once
// The read line of mwstart: a line typed at the cursor with echo and
// Backspace, ended by Enter, taken as one text item.
#include <optional>
#include <string>

#include "terminal/console.h"

namespace mw {

// The one text item of a typed line: leading and trailing blanks dropped,
// text in double quotes taken unchanged, a comma outside quotes ends the
// item. Nothing when something follows that comma (or the closing quote):
// the line must be typed again.
std::optional<std::string> lineItem(const std::string& line);

// Reads a line at the cursor in the current colours; no prompt mark. Typed
// characters are echoed (they arrive as code page 437 bytes), Backspace
// removes the last one, extended keys and other control keys are ignored, and
// the line stops growing at column 80 of its row. After Enter the cursor is
// at column 1 of the next row; a refused line writes "Redo from start" on a
// line of its own and is read again.
std::string ReadLine(Console& console);

}  // namespace mw
