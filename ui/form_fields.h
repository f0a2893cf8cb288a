#pragma once
// The fields of a form edited one after another, as the food form, the
// goals form and quick add run them.
#include <functional>
#include <string>
#include <vector>

#include "terminal/console.h"
#include "ui/edit_field.h"

namespace mw {

// Edits the fields 0 to `last` from `field` on: Enter, Down and Tab go to
// the next field, Up to the one before (formStep). Returns the key that
// leaves the fields: F10, Enter on the last field, or another key of
// `endKeys` (Esc, F2); `field` is then the field it was pressed in.
std::string EditFormFields(Console& console, int& field, int last, const std::function<EditField(int)>& place,
                           const std::function<std::string&(int)>& text, const std::vector<std::string>& endKeys);

}  // namespace mw
