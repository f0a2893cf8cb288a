#pragma once
// Messages of the food-bank screens, in the suite's message box.
#include <string>
#include <vector>

#include "terminal/console.h"
#include "ui/tell_box.h"

namespace mw {

// A text cut into lines of at most `width` characters at blanks (a longer
// word is cut).
std::vector<std::string> wrapText(const std::string& text, std::size_t width);

}  // namespace mw
