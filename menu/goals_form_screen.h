#pragma once
// The goals form from the menu: one field a nutrient, with its kind of goal,
// unit and default beside it. Enter, Down or Tab go to the next field, Up to
// the one before; F2 puts the defaults in; F10 (or Enter on the last field)
// saves. A wrong field is named on row 22, the cursor goes back to it and
// nothing is written. Esc leaves without saving (asking first once something
// was changed).
#include <string>

#include "store/data_set.h"
#include "terminal/console.h"
#include "ui/edit_field.h"

namespace mw {

// Returns whether the goals were saved.
bool GoalsFormScreen(Console& console, DataSet& dataSet);

// Where the field of a nutrient stands.
EditField goalsFormField(int nutrient);

// "target", "at most" or "at least": a nutrient's kind of goal on the screens.
std::string goalKindText(int nutrient);

// A damaged goals file is named with what is wrong in it, and the defaults
// are offered in its place: true when the user takes them (Y), false for N.
// Nothing is written either way.
bool OfferDefaultGoals(Console& console, DataSet& dataSet, const std::string& problem, const std::string& question);

}  // namespace mw
