#pragma once
// Messages of the food-bank screens, in the suite's message box.
#include <string>
#include <vector>

#include "terminal/console.h"
#include "ui/tell_box.h"

namespace mw {

// A form's problem line on `row`: the message in 7 on 4, or the row blank
// in 7 on 1 when the message is empty.
void ShowFormProblem(Screen& screen, int row, const std::string& message);

// Esc on a form that was changed: `question` and `lost` in the message box,
// then Y or N; true for Y.
bool ConfirmLeaveForm(Console& console, const std::string& question, const std::string& lost);

// A text cut into lines of at most `width` characters at blanks (a longer
// word is cut).
std::vector<std::string> wrapText(const std::string& text, std::size_t width);

}  // namespace mw
