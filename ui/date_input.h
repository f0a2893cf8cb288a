#pragma once
// The masked date field "  /  /  ": month, day and year of two characters
// each. Only digits are taken (besides Esc, Enter and Backspace), so a
// stored date never holds a blank or a punctuation mark.
#include <optional>
#include <string>

#include "terminal/console.h"

namespace mw {

struct DateParts {
  std::string month, day, year;
  // The date text "MM/DD/YY" that date.tmp and MealDate hold.
  std::string text() const { return month + "/" + day + "/" + year; }
};

// The field is drawn at `row`; the month stands at column + 3, the day at
// column + 6, the year at column + 9. A part ended with Enter after one key
// (month and day only) gets a leading "0". A date that fails the checks
// (month 1 to 12, day 1 to 31 and at most 29 in February; any year 00 to 99)
// puts the empty mask back and starts again at the month. With a
// `defaultDate` ("MM/DD/YY"), Enter as the very first key takes it; with a
// `todayDate` (todayDateText()), T or t as the very first key takes that one,
// as if it had been typed. Nothing when the user pressed Esc.
std::optional<DateParts> DateInput(Console& console, int row, int column, const std::string& defaultDate = {},
                                   const std::string& todayDate = {});

// The hint of a prompt that offers the today key: "T for today, MM/DD/YY".
std::string todayKeyHint(const std::string& todayDate);

}  // namespace mw
