#pragma once
// The top the review tables and the meal-day screens share: the print window
// cleared in 7 on 1 with rows 1 to 5 shaded (character 176), the screen's
// own title, hints and headings then written over the shade.
#include "terminal/console.h"

namespace mw {

void DrawShadedTop(Console& console);

}  // namespace mw
