/*
 * Asks for a number on row 23 until one in range is typed or the entry is cancelled. The count
 * decides how many keys are read, the limit which numbers pass, and the field where and when the
 * keys are echoed.
 */
#include "start/list_number_entry.h"

#include <string>

#include "base/numbers.h"
#include "terminal/keys.h"

namespace mw {

std::optional<int> ListNumberEntry(Console& console, int count, int limit, const NumberField& field) {
  Screen& s = console.screen();
  // For DeleteField the first key shows at column 76 and the second at 77; for TransferField at 72
  // and 73.
  const int firstCol = field.col + (field.blankBeforeFirst ? 1 : 0);
  // Two blanks are enough for both fields: before the check they show either a blank and one key
  // or two keys.
  auto clearField = [&] { s.writeAt(23, field.col, "  "); };
  for (;;) {
    s.moveCursor(23, field.col);
    std::string typed = console.waitChar();
    if (typed == key::Enter || typed == key::Esc) return std::nullopt;
    s.writeAt(23, field.col, field.blankBeforeFirst ? " " + typed : typed);
    bool twoKeys = false;
    if (count > 9) {
      std::string second = console.waitChar();
      if (second == key::Esc) return std::nullopt;
      if (second == key::Backspace) {
        clearField();
        continue;
      }
      if (second != key::Enter) {
        typed += second;
        twoKeys = true;
        if (field.echoSecondBeforeCheck) s.writeAt(23, firstCol + 1, second);
      }
    }
    const double number = textToNumber(typed);
    if (number < 1 || number > limit) {
      clearField();
      continue;
    }
    // Reached only by an accepted number, so a refused second key never shows in such a field.
    if (twoKeys && !field.echoSecondBeforeCheck) s.writeAt(23, firstCol + 1, typed.substr(1));
    return static_cast<int>(number);
  }
}

}  // namespace mw
