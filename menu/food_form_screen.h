#pragma once
// The food form on the screen: a food's name, serving and fourteen values of
// one serving, edited field by field and written to the food bank only when
// every field is right.
#include "store/food_bank.h"
#include "store/food_form.h"
#include "terminal/console.h"
#include "ui/edit_field.h"

namespace mw {

// Enter, Down or Tab go to the next field, Up to the one before; Enter on
// the last field or F10 anywhere saves. A wrong field is named on row 22
// and the cursor goes back to it. A right form is added to `bank` (editing
// 0) or replaces record `editing`. Returns the record number the food has
// afterwards, or 0 when the user left with Esc (nothing written; once
// something was typed, only after a Y to "Leave this form without saving?").
long FoodFormScreen(Console& console, FoodBank& bank, FoodForm form, long editing);

// Where each field stands on the form (tests type into them by number).
EditField foodFormField(int field);

}  // namespace mw
