#pragma once
// A new data set: its name typed and checked, appended to the list and made
// current, with the offer to copy another data set's food bank into it.
#include <string>

#include "terminal/console.h"

namespace mw {

enum class NewDataSetOutcome {
  Added,     // the name is in the list and current
  NoName,    // an empty line: nothing changed
  ListFull,  // the list already holds 35 data sets: nothing changed
};

// Entered with the chooser on display; `current` becomes the new name when
// one is added.
NewDataSetOutcome NewDataSet(Console& console, std::string& current);

// The message that `name` is already in the list, shown for 3 seconds.
void NameInUse(Console& console, const std::string& name);

}  // namespace mw
