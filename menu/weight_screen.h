#pragma once
// The weight log, from the menu: the weights entered, newest date first;
// Ins asks for a date (the today key works there) and its weight, Del
// removes the weight under the bar after Y. The unit, kg or lb, is asked
// once, before the first weight, and kept in the file.
#include <string>

#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

void WeightScreen(Console& console, DataSet& dataSet);

}  // namespace mw
