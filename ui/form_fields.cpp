/*
 * Runs a form as a loop of single-field edits, with formStep choosing the next field.
 */
#include "ui/form_fields.h"

#include "terminal/keys.h"

namespace mw {

std::string EditFormFields(Console& console, int& field, int last, const std::function<EditField(int)>& place,
                           const std::function<std::string&(int)>& text, const std::vector<std::string>& endKeys) {
  for (;;) {
    const std::string k = EditFieldText(console, place(field), text(field), endKeys);
    // Only keys in endKeys get here, so the stepping keys must be listed there too.
    const bool step = k == key::Enter || k == key::Up || k == key::Down || k == key::Tab || k == key::F10;
    if (!step) return k;
    const int to = formStep(k, field, last);
    if (to < 0) return k;
    field = to;
  }
}

}  // namespace mw
