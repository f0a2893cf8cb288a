#pragma once
// The number entry of the delete and transfer prompts on row 23: one key, or
// two when the list has ten or more entries, checked against the caller's
// range; a number out of range clears the field and is asked again.
#include <optional>

#include "terminal/console.h"

namespace mw {

struct NumberField {
  int col;                     // the field's column on row 23
  bool blankBeforeFirst;       // the first key echoed as a blank and the key
  bool echoSecondBeforeCheck;  // the second key echoed before (or after) the range check
};

// The delete prompt's field: column 75, a blank before the first key, the
// second key shown once the number is accepted.
inline constexpr NumberField DeleteField{75, true, false};
// The transfer prompt's field: column 72, the keys shown as typed.
inline constexpr NumberField TransferField{72, false, true};

// A list number from 1 to `limit`; nothing when Enter or Esc cancels.
// `count` is the whole list's count, which decides whether two keys are read.
std::optional<int> ListNumberEntry(Console& console, int count, int limit, const NumberField& field);

}  // namespace mw
