#pragma once
// The date prompt of the suite: the message box with a caption and a hint,
// and the masked date field on row 14 under them.
#include <optional>
#include <string>

#include "terminal/console.h"

namespace mw {

// A text of the prompt at its place, in the box's colours (7 on 1).
struct PromptText {
  int row = 0;
  int column = 0;
  std::string text;
};

// The keys the field takes besides a typed date, and where it stands.
struct DateKeys {
  int column = 34;          // DateInput's column: the month at column + 3
  std::string enterDate{};  // Enter as the very first key takes it ("": none)
  // T or t as the very first key takes it, offered on row 17 from column 30
  // ("T for today, MM/DD/YY"); "": no today key and no such row.
  std::string todayDate{};
};

// Draws the message box, the caption, the hint and the today row, then
// reads the date: its text "MM/DD/YY", or nothing when the user pressed Esc.
std::optional<std::string> AskDate(Console& console, const PromptText& caption, const PromptText& hint,
                                   const DateKeys& keys = {});

}  // namespace mw
