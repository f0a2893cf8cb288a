#pragma once
// One field of a form or a line, edited in place: the text it holds is
// shown in 1 on 7 and can be shortened or corrected (Backspace, Del, Left,
// Right, Home, End); the first character typed on arriving replaces the
// whole text, as a default does in the suite's line input. Texts longer than
// the field scroll so that the cursor stays in view. F1 or ';' blanks the
// field, as in every input of the suite.
#include <string>
#include <vector>

#include "terminal/console.h"

namespace mw {

struct EditField {
  int row = 1, column = 1, width = 1;
  std::size_t maxLength = 200;  // room to type past a record's width, so the check can say so
  bool freeText = false;        // ';' is a character of the text (a note); F1 still blanks
};

// Draws the field showing `text` (its start, or the part around `cursor`).
void DrawEditField(Screen& screen, const EditField& field, const std::string& text, std::size_t cursor);

// Edits `text` until a key of `endKeys` (whole key texts, such as Enter, Esc
// or Up) is pressed, and returns that key. The text is kept as edited also
// for Esc; the caller decides what Esc means.
std::string EditFieldText(Console& console, const EditField& field, std::string& text,
                          const std::vector<std::string>& endKeys);

}  // namespace mw
