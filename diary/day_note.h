#pragma once
// The note of a date on the meal-day screens of meal entry and the review:
// shown on row 24, typed there after the note key.
#include <string>

#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

inline constexpr int DayNoteRow = 24;

// N or n, told by the code of its last character as the meal-day screen
// tells its keys.
bool isNoteKey(const std::string& key);

// Row 24: the date's note, the damage of the notes file, or blank.
void DrawDayNote(Console& console, DataSet& dataSet, const std::string& date);

// The field on row 24 holding the date's note: Enter keeps what was typed
// (empty removes the note; F1 blanks the field), Esc leaves the note as it
// was. A damaged notes
// file is named first and nothing is written unless its damaged lines are
// dropped on Y. Row 24 shows the note again afterwards; the rest of the
// screen is untouched.
void EditDayNote(Console& console, DataSet& dataSet, const std::string& date);

}  // namespace mw
