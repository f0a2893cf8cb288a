#pragma once
// The chart of kitchen measures that F5 or "?" pops up over any line input.
#include "terminal/console.h"

namespace mw {

// Saves the screen, draws the chart in 7 on 4, waits until Esc (every other
// key is ignored) and puts the screen back. Leaves the colours at 7 on 4.
void ConversionChart(Console& console);

}  // namespace mw
