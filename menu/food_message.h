#pragma once
// Messages of the food-bank screens, in the suite's message box.
#include <string>
#include <vector>

#include "terminal/console.h"

namespace mw {

// The message box with `lines` from row 10 (six at most), then "Press a key
// to go on." and a key.
void tellInBox(Console& console, const std::vector<std::string>& lines);

// A text cut into lines of at most `width` characters at blanks (a longer
// word is cut).
std::vector<std::string> wrapText(const std::string& text, std::size_t width);

}  // namespace mw
